#pragma once
#include "forms/NotePopup.h"
#include "forms/PickerTargets.h"
#include "forms/RecordListWindow.h"
#include "ledger/Documents.h"
#include "ledger/Posting.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The document windows (purchases, supplier returns, supplier payments, customer returns,
// customer receipts): record list windows that differ from the master-data windows in the same
// ways, written once here. A member states the rest in its Member and Document descriptions and
// its hooks, as a record list member does.
//
// - Every list row carries its record's stored id as item data; row selection, "修改" and "删除" find the record by it, since older stores repeat codes. The form
//   shows one record, and a modify rewrites that one (or, where the member says so, the selected
//   row's). "修改" first brings the selected row's record into the form when the form shows
//   another (an add left it, or a row was clicked while adding), or always where the member says
//   so.
// - "保存" and "删除" each call one posting of the books (postNew, postChanged, postRemoved),
//   which reads what it changes from the stored records in its own transaction; the member
//   builds the posting's entry from its form. A refusal shows its text and a failure "保存失败",
//   both keeping form and mode. There is no "exists" message: a code stored meanwhile gives way
//   in the posting to the next free one, which the code box then shows. "删除" of a row whose
//   record is gone deletes and posts nothing, and rebuilds the list and empties the form.
// - The mode flag is the window's own (标签9 or a text it keeps), emptied by "取消" and the end
//   of a save; while modifying, "增加" stays under "保存", disabled. So a window closed while
//   modifying leaves nothing behind.
// - "增加" rebuilds the default list (today's or every record), makes the code by
//   nextDocumentCode after the code in the list's last row and that record's day, and empties
//   the search boxes and the note with the form.
// - The note group "备注" (分组框4): a multi-line box whose double-click opens NotePopup.
// - Lists: one filtered read each, one model reset: today's (日期 taken whole), all, a typed
//   search, a category, a range of days (the latest day first), or any filter of the member.
// - The groups: the form (分组框1) at the left, the search group (分组框3) and the note group
//   beside it at the form's width + 12 and + 272; the list group under them (H − 220, the grid
//   35 less); the columns by the member's shares.
// - A picker button shown only while adding is an add-only widget.
class DocumentWindow : public RecordListWindow, public NoteSource, public DateRangeTarget {
    Q_OBJECT
public:
    enum class ModifyRewrites { Shown, Selected };

    // How a document window differs, beside its Member description (whose codePrefix is the
    // document's prefix, "JH").
    struct Document {
        QString noteBoxName;        // "编辑框13"
        bool deleteKeepsNote = false;
        double* filterDay = nullptr;  // purchaseFilterDay, ...: the day a date range listed last
        // Which record a modify rewrites: the one the form shows (a search while modifying leaves
        // no row selected), or the selected row's.
        ModifyRewrites modifyRewrites = ModifyRewrites::Shown;
        bool modifyShowsAgain = false;  // "修改" shows the selected row's record afresh
        // After a deletion the cursor stays on the row of the same number (the last one when the
        // list has fewer), with nothing shown, so that a second "删除" asks about that row's record.
        bool cursorStaysAfterDelete = false;
    };

    DocumentWindow(Member member, const RecordForm::Description& form, Document document);

    // A read-only box of a document form (grey), with its name and caption.
    static QLineEdit* formBox(const QString& name, const QString& caption);
    // The form box of the document's code, wide enough for the longest code the window makes.
    QLineEdit* codeFormBox(const QString& name, const QString& caption) const;

    QPlainTextEdit* noteBox() const { return note; }

    // NoteSource
    QString noteText() const override;
    // DateRangeTarget
    void listDateRange(double firstDay, double lastDay) override;
    void setDateRangeText(const QString& text) override;

public slots:
    void openNotePopup();

protected:
    // The member's postings, each from the form: a new document under code, the document with
    // this stored id rewritten, or deleted.
    virtual ledger::Result postNew(const DocumentCode& code, ledger::StoredDocument* stored) = 0;
    virtual ledger::Result postChanged(qint64 id) = 0;
    virtual ledger::Result postRemoved(qint64 id) = 0;
    // Fills the form from a stored record (the date and the operator are the pattern's).
    virtual void showDocument(const StoreTable& record) = 0;
    // "增加" has made code (shown in the code box and 标签10).
    virtual void codeMade(const DocumentCode& code) { Q_UNUSED(code) }

    // The stored id of a list row's record; 0 for none.
    qint64 rowRecordId(int row) const;
    // A control at the end of a row of the form, after its caption (none: no label), the form
    // laid out in rows; the caption's label.
    QLabel* addToForm(int row, const QString& caption, QWidget* control);

    void listAfterDelete() override;
    bool findRowRecord(int row) override;
    void showRecord(const StoreTable& record) final;
    bool storeAdded() override;
    bool storeModified() override;
    bool removeRecord(int row) override;
    void makeNextCode() override;
    void startAddExtras() override;
    void clearFormAfterDelete() override;
    void modeChanged(bool editing, bool modifying) override;
    void placeGroups(int width, int height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Document document;
    QString codePrefix;
    QGridLayout* formGrid;
    QHash<int, int> placed;  // columns taken in each row of the form
    QGroupBox* noteGroup;
    QPlainTextEdit* note;
    DocumentCode proposedCode;
    qint64 shownId = 0;
};
