/*
 * Ties one stored record to the form and the note box, and turns the saving, deleting and adding
 * steps of the record list into postings of the concrete window. The shared state is shownId, the
 * record the form holds: showing a record or storing a new one sets it, starting an add or
 * deleting clears it, and a modify rewrites the record it names. makeNextCode leaves its proposal
 * for storeAdded, so it has to run first.
 */
#include "forms/DocumentWindow.h"

#include "forms/FormChecks.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/Services.h"
#include "platform/StatusParts.h"
#include "store/Dates.h"
#include "store/Tables.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The least width of the form, not a fixed one; placeGroups widens it when there is room.
constexpr int formWidth = 712;
constexpr int groupHeight = 120;

} // namespace

template <class Form>
DocumentWindow<Form>::DocumentWindow(const typename Form::Document& document)
    : RecordListWindow(Form::listOf(document), new Form(document)),
      filterDay(document.filterDay),
      noteGroup(new QGroupBox(QStringLiteral("备注"), canvas())),
      note(named(new QPlainTextEdit(noteGroup), document.noteBoxName, QStringLiteral("备注")))
{
    recordList()->carryIds();
    modeBar()->keepAddWhileModifying();
    documentForm().setSearchGroup(searchGroup());
    searchGroup()->setObjectName(QStringLiteral("分组框3"));
    noteGroup->setObjectName(QStringLiteral("分组框4"));
    auto* noteLayout = new QVBoxLayout(noteGroup);
    noteLayout->addWidget(note);
    // A text edit gets its mouse events through its viewport, so a filter on the note box itself
    // would miss the double-click.
    note->viewport()->installEventFilter(this);
    if (QWidget* focus = documentForm().openingFocus())
        setOpeningFocus(focus);
}

// Lists

template <class Form>
void DocumentWindow<Form>::listDateRange(double firstDay, double lastDay)
{
    // Together with filterDayCount the day stored next describes a range confirmed in the date
    // dialog: its first day is the last day less the count.
    showRows(RowFilter().onDays(firstDay, lastDay).inOrder(RowOrder::LatestDayFirst));
    *filterDay = lastDay;
}

template <class Form>
void DocumentWindow<Form>::setDateRangeText(const QString& text)
{
    filterBox()->setText(text);
}

template <class Form>
void DocumentWindow<Form>::listPartnerDocuments(const QString& name)
{
    filterBox()->setText(name);
    showRows(RowFilter().equals(documentForm().partnerNameField(), name));
}

// The record of a row

template <class Form>
bool DocumentWindow<Form>::findRowRecord(int row)
{
    // An id of 0 stands for no record and is not looked up. After true, listTable() is at the
    // record found, which makeNextCode relies on for its reads.
    const qint64 id = rowRecordId(row);
    return id != 0 && listTable().findStored(id);
}

// Final, so that a window which fills its form differently overrides showDocument and shownId
// still follows the record.
template <class Form>
void DocumentWindow<Form>::showRecord(const StoreTable& record)
{
    shownId = record.storedId();
    showDocument(record);
}

template <class Form>
void DocumentWindow<Form>::showDocument(const StoreTable& record)
{
    documentForm().show(record);
    note->setPlainText(record.readText(tables::common::note));
}

template <class Form>
void DocumentWindow<Form>::modeChanged(bool, bool modifying)
{
    const int row = grid()->cursorRow();
    // Records start at row 1; a smaller cursor row means that none is selected.
    if (modifying && row >= 1)
        showRecordToModify(row);
}

template <class Form>
void DocumentWindow<Form>::showRecordToModify(int row)
{
    // After an add the form may hold record 12 while the cursor is on the row of record 11.
    // Without this step, saving would rewrite 12 although 11 is selected.
    if (rowRecordId(row) != shownId)
        showRowRecord(row);
}

// Saving and deleting: one posting each

template <class Form>
typename DocumentWindow<Form>::Entry DocumentWindow<Form>::formEntry() const
{
    // For a goods form the quantity is the number its check parsed, so checkForm has to pass
    // before this is called.
    Entry entry = documentForm().entry();
    entry.note = note->toPlainText();
    entry.operatorText = statusParts()->partText(1);
    return entry;
}

template <class Form>
bool DocumentWindow<Form>::storeAdded()
{
    Entry entry = formEntry();
    // The code comes from makeNextCode, not from the text in the box. The code box and shownId
    // change only after success, so a refused posting leaves both as they were.
    entry.code = proposedCode;
    ledger::StoredDocument stored;
    if (!showResult(this, add(entry, &stored)))
        return false;
    form()->codeBox()->setText(stored.code);
    shownId = stored.id;
    return true;
}

template <class Form>
bool DocumentWindow<Form>::storeModified()
{
    return showResult(this, modify(modifiedId(), formEntry()));
}

// A record deleted meanwhile is not posted again; the list and the form are refreshed as after a
// deletion.
template <class Form>
bool DocumentWindow<Form>::removeRecord(int row)
{
    return !findRowRecord(row) || showResult(this, remove(rowRecordId(row)));
}

template <class Form>
void DocumentWindow<Form>::clearFormAfterDelete()
{
    RecordListWindow::clearFormAfterDelete();
    clearNoteAfterDelete();
    // No listed record has id 0, so the next modify loads the selected row into the emptied form.
    shownId = 0;
}

template <class Form>
void DocumentWindow<Form>::clearNoteAfterDelete()
{
    note->clear();
}

// "增加"

// The code follows the last row of the default list, read after that record's own day.
template <class Form>
void DocumentWindow<Form>::makeNextCode()
{
    // Rebuilt first, because under a search or category filter the last row would be some other
    // record.
    rebuildList();
    const int last = grid()->rowCount() - 1;
    QString previous;
    QDate previousDay;
    // With no records the last row is 0, and the previous code stays empty and its day invalid;
    // the same holds when the last row's record is gone.
    if (last >= 1 && findRowRecord(last)) {
        previous = listTable().readText(description().keyField);
        previousDay = dateOfValue(listTable().readDateTime(tables::common::date));
    }
    proposedCode = nextDocumentCode(description().codePrefix, services::clock().today(), previous, previousDay);
    form()->codeBox()->setText(proposedCode.text());
    form()->showCodeNumber(proposedCode.sequenceText());
}

template <class Form>
void DocumentWindow<Form>::startAddExtras()
{
    searchGroup()->clear();
    note->clear();
    shownId = 0;
}

// The search that names a partner opens the partner's picker.
template <class Form>
void DocumentWindow<Form>::chooseOtherSearchMode(const SearchGroup::Mode&)
{
    if (documentForm().openPartnerPicker)
        documentForm().openPartnerPicker();
}

// The note

template <class Form>
QString DocumentWindow<Form>::noteText() const
{
    return note->toPlainText();
}

// The :: in the body selects the free function; without it the name would find this member, which
// takes no argument.
template <class Form>
void DocumentWindow<Form>::openNotePopup()
{
    ::openNotePopup(this);
}

template <class Form>
bool DocumentWindow<Form>::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == note->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        openNotePopup();
        // Ends the event here, so the text box does not also select the word under the pointer.
        return true;
    }
    return RecordListWindow::eventFilter(watched, event);
}

// Layout

// The form as wide as it would be, or narrower, down to its smallest width, where the window leaves
// no room for the search and note groups at its right.
template <class Form>
void DocumentWindow<Form>::placeGroups(int windowWidth, int)
{
    const QSize hint = form()->sizeHint();
    // What the two groups and the margin leave over. In a window 1200 wide that is 758, so a form
    // with a hint of 800 and a minimum of 600 gets 758; the note group then runs from 1030 to
    // 1192, leaving 8. At 1000 the room is 558 and the form keeps 712.
    const int room = windowWidth - 272 - 162 - 8;
    const int width = std::max({formWidth, form()->minimumSizeHint().width(), std::min(hint.width(), room)});
    const int top = ModeBar::groupsTop();
    form()->setGeometry(8, top, width, std::max(hint.height(), groupHeight));
    searchGroup()->setGeometry(width + 12, top, 256, groupHeight);
    noteGroup->setGeometry(width + 272, top, 162, groupHeight);
}

// The template's bodies are in this file, so a further kind of form needs its own line here to
// link.
template class DocumentWindow<GoodsDocumentForm>;
template class DocumentWindow<MoneyDocumentForm>;
