#pragma once
#include <QGroupBox>
#include <QList>
#include <QString>

class QDateTimeEdit;
class QLabel;
class QLineEdit;

// The form of a record list window: the group that shows one record. It holds the record's date
// (the hidden date box 日期框1, which "增加" sets to the current date and time, and the read-only
// box that shows the date of the form's creation, which the window places) and the number of the
// code "增加" made (the hidden label 标签10). Its member lays the boxes out in it and names their
// parts here: the code box, the entry boxes that "增加" and a deletion empty, the widgets shown
// only while editing or only while adding, the lists enabled only while editing, and the box an
// entry starts in.
class RecordForm : public QGroupBox {
    Q_OBJECT
public:
    struct Description {
        QString caption;      // "商品详细资料"
        QString dateBoxName;  // the read-only box that shows the date: "编辑框13"
    };

    explicit RecordForm(const Description& description);

    void setCodeBox(QLineEdit* box) { code = box; }
    QLineEdit* codeBox() const { return code; }
    void addEntryBox(QLineEdit* box) { entryBoxes.append(box); }
    void addEditOnlyWidget(QWidget* widget) { editOnlyWidgets.append(widget); }
    void addEditOnlyList(QWidget* list) { editOnlyLists.append(list); }
    void addAddOnlyWidget(QWidget* widget) { addOnlyWidgets.append(widget); }
    void setFirstEntryBox(QWidget* box) { firstEntry = box; }

    QLineEdit* dateShownBox() const { return dateTextBox; }
    // The form's date and time, and without its time of day as most tables store 日期.
    double date() const;
    double recordDate() const;
    void setDate(double dateTime);
    void setDateNow();

    // The widgets and lists of editing and adding shown, enabled or not.
    virtual void showMode(bool editing, bool modifying);
    // The number text of the code "增加" made.
    virtual void showCodeNumber(const QString& number);
    void clearEntries();
    // After a deletion: the code box and the entry boxes emptied, the date now.
    virtual void clearAfterDelete();
    void focusFirstEntry();

private:
    QDateTimeEdit* dateBox;
    QLineEdit* dateTextBox;
    QLabel* codeNumber;
    QLineEdit* code = nullptr;
    QList<QLineEdit*> entryBoxes;
    QList<QWidget*> editOnlyWidgets;
    QList<QWidget*> editOnlyLists;
    QList<QWidget*> addOnlyWidgets;
    QWidget* firstEntry = nullptr;
};
