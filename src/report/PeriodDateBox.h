#pragma once
#include <QDate>
#include <QDateEdit>

// A date box that tells each date the user sets once: a step (arrow keys, wheel, the box's
// buttons) at once, a typed date when its edit ends, a date picked in the calendar when the
// calendar closes. The program's own writes tell nothing.
class PeriodDateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit PeriodDateBox(QWidget* parent = nullptr);

    void setDateQuietly(const QDate& date);

signals:
    void dateEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void stepBy(int steps) override;

private:
    void tellIfChanged();

    QDate told;
    bool typing = false;
    bool stepping = false;
    bool quiet = false;
};
