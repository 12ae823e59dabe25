#include "forms/DocumentWindow.h"

#include "forms/FormChecks.h"
#include "ledger/Records.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Grid.h"
#include "platform/Services.h"
#include "store/Dates.h"
#include "store/Tables.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString dateField = QStringLiteral("日期");
constexpr int formWidth = 712;
constexpr int groupHeight = 120;

// What every document window shares of the pattern's differences.
RecordListWindow::Member documentMember(RecordListWindow::Member member)
{
    member.listHeightLess = 220;
    member.gridHeightLess = 35;
    return member;
}

} // namespace

DocumentWindow::DocumentWindow(Member member, const RecordForm::Description& formDescription, Document description)
    : RecordListWindow(documentMember(member), new RecordForm(formDescription)),
      document(std::move(description)),
      codePrefix(member.codePrefix),
      formGrid(new QGridLayout(form())),
      noteGroup(new QGroupBox(QStringLiteral("备注"), canvas())),
      note(named(new QPlainTextEdit(noteGroup), document.noteBoxName, QStringLiteral("备注")))
{
    recordList()->carryIds();
    modeBar()->keepAddWhileModifying();
    form()->setObjectName(QStringLiteral("分组框1"));
    if (searchGroup())
        searchGroup()->setObjectName(QStringLiteral("分组框3"));
    noteGroup->setObjectName(QStringLiteral("分组框4"));
    auto* noteLayout = new QVBoxLayout(noteGroup);
    noteLayout->addWidget(note);
    note->viewport()->installEventFilter(this);
}

QLineEdit* DocumentWindow::formBox(const QString& name, const QString& caption)
{
    QLineEdit* box = namedBox(name, caption, true);
    box->setMinimumWidth(72);
    return box;
}

// The longest code: a two-digit month and day, and a sequence of three digits.
QLineEdit* DocumentWindow::codeFormBox(const QString& name, const QString& caption) const
{
    QLineEdit* box = formBox(name, caption);
    fitBoxToText(box, DocumentCode{codePrefix, QDate(2000, 12, 28), 888}.text());
    return box;
}

QLabel* DocumentWindow::addToForm(int row, const QString& caption, QWidget* control)
{
    int& column = placed[row];
    QLabel* label = caption.isEmpty() ? nullptr : new QLabel(caption);
    if (label)
        formGrid->addWidget(label, row, column++, Qt::AlignRight);
    formGrid->addWidget(control, row, column++);
    return label;
}

qint64 DocumentWindow::rowRecordId(int row) const { return recordList()->rowId(row); }

// Lists

void DocumentWindow::listAfterDelete()
{
    const int row = grid()->cursorRow();
    loadAllRecords();
    if (!document.cursorStaysAfterDelete)
        return;
    const QSignalBlocker quiet(grid());
    grid()->setCursorRow(std::min(row, grid()->rowCount() - 1));
}

void DocumentWindow::listDateRange(double firstDay, double lastDay)
{
    showRows(RowFilter().onDays(firstDay, lastDay).inOrder(RowOrder::LatestDayFirst));
    if (document.filterDay)
        *document.filterDay = lastDay;
}

void DocumentWindow::setDateRangeText(const QString& text)
{
    if (filterBox())
        filterBox()->setText(text);
}

// The record of a row

bool DocumentWindow::findRowRecord(int row)
{
    const qint64 id = rowRecordId(row);
    if (id == 0)
        return false;
    return listTable().findFirst(tables::storedKey, QString::number(id));
}

void DocumentWindow::showRecord(const StoreTable& record)
{
    shownId = ledger::storedId(record);
    showDocument(record);
}

// "修改" rewrites the record the form shows: the selected row's.
void DocumentWindow::modeChanged(bool editing, bool modifying)
{
    Q_UNUSED(editing)
    const int row = grid()->cursorRow();
    if (modifying && row >= 1 && (document.modifyShowsAgain || rowRecordId(row) != shownId))
        showRowRecord(row);
}

// Saving and deleting: one posting each

bool DocumentWindow::storeAdded()
{
    ledger::StoredDocument stored;
    if (!showResult(this, postNew(proposedCode, &stored)))
        return false;
    form()->codeBox()->setText(stored.code);
    shownId = stored.id;
    return true;
}

bool DocumentWindow::storeModified()
{
    const bool selected = document.modifyRewrites == ModifyRewrites::Selected;
    return showResult(this, postChanged(selected ? rowRecordId(grid()->cursorRow()) : shownId));
}

// A record deleted meanwhile is not posted again; the list and the form are refreshed as after a
// deletion.
bool DocumentWindow::removeRecord(int row)
{
    return !findRowRecord(row) || showResult(this, postRemoved(rowRecordId(row)));
}

void DocumentWindow::clearFormAfterDelete()
{
    RecordListWindow::clearFormAfterDelete();
    if (!document.deleteKeepsNote)
        note->clear();
    shownId = 0;
}

// "增加"

// The code follows the last row of the default list, read after that record's own day.
void DocumentWindow::makeNextCode()
{
    rebuildList();
    const int last = grid()->rowCount() - 1;
    QString previous;
    QDate previousDay;
    if (last >= 1 && findRowRecord(last)) {
        previous = listTable().readText(QStringLiteral("编码"));
        previousDay = dateOfValue(listTable().readDateTime(dateField));
    }
    proposedCode = nextDocumentCode(codePrefix, services::clock().today(), previous, previousDay);
    form()->codeBox()->setText(proposedCode.text());
    form()->showCodeNumber(proposedCode.sequenceText());
    codeMade(proposedCode);
}

void DocumentWindow::startAddExtras()
{
    searchGroup()->clear();
    note->clear();
    shownId = 0;
}

// The note

QString DocumentWindow::noteText() const { return note->toPlainText(); }

void DocumentWindow::openNotePopup() { ::openNotePopup(this); }

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == note->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        openNotePopup();
        return true;
    }
    return RecordListWindow::eventFilter(watched, event);
}

// Layout

// The form as wide as it would be, or narrower, down to its smallest width, where the window leaves
// no room for the search and note groups at its right.
void DocumentWindow::placeGroups(int windowWidth, int)
{
    const QSize hint = form()->sizeHint();
    const int room = windowWidth - 272 - 162 - 8;
    const int width = std::max({formWidth, form()->minimumSizeHint().width(), std::min(hint.width(), room)});
    const int top = ModeBar::groupsTop();
    form()->setGeometry(8, top, width, std::max(hint.height(), groupHeight));
    if (searchGroup())
        searchGroup()->setGeometry(width + 12, top, 256, groupHeight);
    noteGroup->setGeometry(width + 272, top, 162, groupHeight);
}
