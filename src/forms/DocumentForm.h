#pragma once
#include "forms/RecordForm.h"

#include <QHash>
#include <functional>

class QGridLayout;
class QLabel;
class SearchGroup;

// What the forms of the goods and the money documents share: the form laid out in rows, each
// control after its caption; read-only boxes (grey) of their names and captions; the code box
// wide enough for the longest code the window makes; and the hook by which the partner button
// opens the partner's picker, which the window fills.
class DocumentForm : public RecordForm {
    Q_OBJECT
public:
    // Opens the partner's picker: the supplier or the customer picker.
    std::function<void()> openPartnerPicker;

    // The window's search group, which some forms empty.
    void setSearchGroup(SearchGroup* group) { search = group; }

protected:
    DocumentForm(const Description& description, QString codePrefix);

    // A read-only box of a document form, with its name and caption.
    static QLineEdit* formBox(const QString& name, const QString& caption);
    // The box of the document's code.
    QLineEdit* codeFormBox(const QString& name, const QString& caption) const;
    // A control at the end of a row of the form, after its caption (none: no label); the
    // caption's label.
    QLabel* addToForm(int row, const QString& caption, QWidget* control);
    // Runs the partner picker's hook.
    void pickPartner();
    SearchGroup* searchGroup() const { return search; }

private:
    QString codePrefix;
    QGridLayout* rows;
    QHash<int, int> placed;  // columns taken in each row
    SearchGroup* search = nullptr;
};
