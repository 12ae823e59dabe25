#pragma once
#include <QStatusBar>
#include <array>

class QLabel;

// A status bar of four numbered parts, each with a text and a width.
class StatusParts : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusParts(QWidget* parent = nullptr);

    QString partText(int part) const;
    void setPartText(int part, const QString& text);
    int partWidth(int part) const;
    void setPartWidth(int part, int width);

private:
    std::array<QLabel*, 4> parts{};
};
