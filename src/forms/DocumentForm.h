#pragma once
#include "forms/RecordForm.h"
#include "forms/RecordListWindow.h"
#include "forms/SearchGroup.h"

#include <QHash>
#include <functional>

class QGridLayout;
class QLabel;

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

    // What every document window's list states alike: the names and texts of its document, the
    // table and code prefix of its kind, the columns of fields (the code first) captioned by their
    // names, the search group over modes with the mode box of that name, and the list 220 pixels
    // less than the window, its grid 35 less than the list.
    template <class Document>
    static RecordListWindow::Member documentList(const Document& document, const QStringList& fields,
                                                 const QString& modeBoxName, const QList<SearchGroup::Mode>& modes)
    {
        RecordListWindow::Member m;
        m.className = document.className;
        m.title = document.title;
        m.table = document.kind.table;
        m.keyField = fields.first();
        m.listFields = fields;
        m.captions = fields;
        m.codePrefix = document.kind.codePrefix;
        m.continueQuestion = document.continueQuestion;
        m.questionEnd = document.deleteQuestionEnd;
        m.listCaption = document.listCaption;
        m.search = SearchGroup::Description{QStringLiteral("查询筛选条件"), QStringLiteral("筛选条件："),
                                            QStringLiteral("筛选内容："), modeBoxName, QStringLiteral("组合框1"),
                                            QStringLiteral("编辑框10"), modes};
        m.listHeightLess = 220;
        m.gridHeightLess = 35;
        return m;
    }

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
