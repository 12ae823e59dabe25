#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

// What the note popup reads of a document window: the text of its "备注" box.
class NoteSource {
public:
    virtual ~NoteSource() = default;
    virtual QString noteText() const = 0;
};

// The whole note of a document window, in a larger read-only box: of the one that opened it,
// else of the first loaded of noteWindowOrder.
class NotePopup : public QDialog {
    Q_OBJECT
public:
    explicit NotePopup(QWidget* parent = nullptr);

    // The document windows whose note is shown, in the order they are tested.
    static const QStringList noteWindowOrder;

private:
    void initNotePopup();

    QPlainTextEdit* box;
};

// Opens the popup modal; the document windows call it from their note box's double-click.
void openNotePopup(QWidget* parent);
