#pragma once
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;

// Read-only boxes are grey (0xC0C0C0), typeable ones white (0xFFFFFF).
void setBoxReadOnly(QLineEdit* box, bool readOnly);
// A new box of this name and caption, read-only or typeable.
QLineEdit* namedBox(const QString& name, const QString& caption, bool readOnly);
// Makes the box's smallest width wide enough to show text whole.
void fitBoxToText(QLineEdit* box, const QString& text);
// A box that takes only the characters of a decimal number; quantities are typed in such boxes
// too and read as whole numbers.
void setDecimalInput(QLineEdit* box);
// Writes text into box and raises its change event even when the text is already there (setText
// signals nothing then), so that the box's change rule runs on every write.
void writeBoxText(QLineEdit* box, const QString& text);
// A box that takes only digits: the document windows' quantities.
void setWholeNumberInput(QLineEdit* box);
// The length of a typed filter text as the searches count it: its bytes in GBK.
int gbkByteLength(const QString& text);

// A box lying over a combo box, narrower than it, so that only the list's drop-down button
// shows beside the box: the user-name box over the user list, the search-mode box over the
// search-mode list, the unit box over the unit list. Choosing an item copies its text into the
// box; the box may also be typed in where it is not read-only.
class BoxOverList : public QWidget {
    Q_OBJECT
public:
    BoxOverList(const QString& boxName, const QString& listName, const QString& caption,
                QWidget* parent = nullptr);

    QLineEdit* box() const { return overBox; }
    QComboBox* list() const { return underList; }
    QString text() const;
    void clear();
    // The list's items, none of them chosen; the box keeps its text.
    void setItems(const QStringList& items);

    QSize sizeHint() const override;
    // As narrow as the list shows its longest item.
    QSize minimumSizeHint() const override;

signals:
    // An item was chosen and its text copied into the box.
    void chosen(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void copyChoice(int index);

    QComboBox* underList;
    QLineEdit* overBox;
};
