#pragma once
#include "forms/GoodsDocumentForm.h"
#include "forms/MoneyDocumentForm.h"
#include "forms/NotePopup.h"
#include "forms/PickerTargets.h"
#include "forms/RecordListWindow.h"
#include "ledger/Documents.h"
#include "ledger/Posting.h"
#include "store/Codes.h"

class QGroupBox;
class QPlainTextEdit;

// The document windows: purchases, supplier returns and customer returns over a
// GoodsDocumentForm (GoodsDocumentWindow), supplier payments and customer receipts over a
// MoneyDocumentForm (MoneyDocumentWindow). Record list windows that differ from the master-data
// windows in the same ways, written once here over the form and the entry of the books it makes
// (ledger::GoodsDocumentEntry, ledger::MoneyDocumentEntry). A member states its kind of document
// (DocumentKinds.h) and its data in its form's Document description, and its behaviour in its own
// file: its postings (add, modify, remove, each a plain call of the books over its kind), the
// pickers and dialogs it opens, and the hooks below where it differs.
//
// - Every list row carries its record's stored id as item data; row selection, "修改" and "删除"
//   find the record by it, since older stores repeat codes. The form shows one record, and a
//   modify rewrites that one (modifiedId). "修改" first brings the selected row's record into the
//   form when the form shows another (an add left it, or a row was clicked while adding).
// - "保存" and "删除" each call one posting, which reads what it changes from the stored records in
//   its own transaction; the entry is the form's, with the note and the operator. A refusal shows
//   its text and a failure "保存失败", both keeping form and mode. There is no "exists" message: a
//   code stored meanwhile gives way in the posting to the next free one, which the code box then
//   shows. "删除" of a row whose record is gone deletes and posts nothing, and rebuilds the list
//   and empties the form.
// - The mode flag is the window's own (标签9 or a text it keeps), emptied by "取消" and the end of
//   a save; while modifying, "增加" stays under "保存", disabled.
// - "增加" rebuilds the default list, makes the code by nextDocumentCode after the code in the
//   list's last row and that record's day, and empties the search boxes and the note with the form.
// - The note group "备注" (分组框4): a multi-line box whose double-click opens NotePopup.
// - Lists: one filtered read each, one model reset: the default one, all, a typed search, a
//   category, a range of days (the latest day first), or a partner's documents.
// - The groups: the form (分组框1) at the left, the search group (分组框3) and the note group
//   beside it at the form's width + 12 and + 272; the list group under them (H − 220, the grid
//   35 less); the columns by the form's shares.
template <class Form>
class DocumentWindow : public RecordListWindow, public NoteSource, public DateRangeTarget {
public:
    using Entry = typename Form::Entry;

    QPlainTextEdit* noteBox() const { return note; }
    // The note popup over the window, as the note box's double-click opens it.
    void openNotePopup();

    // NoteSource
    QString noteText() const override;
    // DateRangeTarget
    void listDateRange(double firstDay, double lastDay) override;
    void setDateRangeText(const QString& text) override;

protected:
    // The member calls initRecordList() once it is built.
    explicit DocumentWindow(const typename Form::Document& document);

    Form& documentForm() const { return *static_cast<Form*>(form()); }

    // The member's postings: a new document (under the code the entry proposes), the document with
    // this stored id rewritten, or deleted.
    virtual ledger::Result add(const Entry& entry, ledger::StoredDocument* stored) = 0;
    virtual ledger::Result modify(qint64 id, const Entry& entry) = 0;
    virtual ledger::Result remove(qint64 id) = 0;

    // Fills the form and the note from a stored record (the date and the operator are the
    // pattern's).
    virtual void showDocument(const StoreTable& record);
    // The stored id of the record a modify rewrites: the one the form shows (a search while
    // modifying leaves no row selected).
    virtual qint64 modifiedId() const { return shownId; }
    // "修改" with a row selected: its record into the form when the form shows another.
    virtual void showRecordToModify(int row);
    // The note after a deletion: emptied.
    virtual void clearNoteAfterDelete();
    // The list narrowed to the documents of the partner of this name, which the filter box shows.
    void listPartnerDocuments(const QString& name);
    // The stored id of a list row's record; 0 for none.
    qint64 rowRecordId(int row) const { return recordList()->rowId(row); }

    bool checkForm() override { return documentForm().check(this); }
    void showRecord(const StoreTable& record) final;
    bool storeAdded() override;
    bool storeModified() override;
    bool removeRecord(int row) override;
    bool findRowRecord(int row) override;
    void makeNextCode() override;
    void startAddExtras() override;
    void clearFormAfterDelete() override;
    void modeChanged(bool editing, bool modifying) override;
    void chooseOtherSearchMode(const SearchGroup::Mode& mode) override;
    void placeGroups(int width, int height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Entry formEntry() const;

    double* filterDay;  // the window's global of the day a date range listed last
    QGroupBox* noteGroup;
    QPlainTextEdit* note;
    DocumentCode proposedCode;
    qint64 shownId = 0;
};

// The two kinds of document window, made in DocumentWindow.cpp.
extern template class DocumentWindow<GoodsDocumentForm>;
extern template class DocumentWindow<MoneyDocumentForm>;
using GoodsDocumentWindow = DocumentWindow<GoodsDocumentForm>;
using MoneyDocumentWindow = DocumentWindow<MoneyDocumentForm>;
