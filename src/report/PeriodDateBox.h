#pragma once
#include <QDate>
#include <QDateEdit>

// A date box that tells each date the user sets once: a step (arrow keys, wheel, the box's
// buttons) or a pick from the calendar at once, a typed date when its edit ends. The program's
// own writes tell nothing.
class PeriodDateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit PeriodDateBox(QWidget* parent = nullptr);

    void setDateQuietly(const QDate& date);

signals:
    void dateEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void stepBy(int steps) override;

private:
    void tellIfChanged();

    QDate told;
    bool typing = false;
    bool stepping = false;
    bool quiet = false;
};
