#pragma once
#include <QFrame>
#include <array>

class QLabel;

// A status bar of four numbered parts, each with a text and a width. The parts are laid side
// by side at their widths; whatever does not fit is clipped, the bar never widens its window.
class StatusParts : public QFrame {
    Q_OBJECT
public:
    explicit StatusParts(QWidget* parent = nullptr);

    QString partText(int part) const;
    void setPartText(int part, const QString& text);
    int partWidth(int part) const;
    // The widths for a window of this width: a third, a fifth, a fifth and 1/3.5 of it.
    void fitToWidth(int windowWidth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeParts();

    std::array<QLabel*, 4> parts{};
    std::array<int, 4> widths{200, 160, 160, 200};
};
