/*
 * Drives a window that lists the records of one table and, where it has a form, adds, modifies and
 * deletes them. Toolbar clicks, cursor moves and search choices arrive as signals and end in
 * showRows, which refills the list, or in a store step run as one transaction. The steps share the
 * list table's current record: a find sets it, and the reads, writes and deletion after it act on
 * it. The edit mode and the mode flag together tell browsing, adding and modifying apart.
 */
#include "forms/RecordListWindow.h"

#include "forms/DateRangeDialog.h"
#include "forms/FormChecks.h"
#include "ledger/Posting.h"
#include "platform/Grid.h"
#include "platform/Services.h"
#include "platform/StatusParts.h"
#include "store/Codes.h"
#include "store/Dates.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// The base class is initialised before member, so it still reads the description's texts before
// they are moved away; the parts below then take theirs from member.
RecordListWindow::RecordListWindow(Member description, RecordForm* memberForm)
    : WorkingWindow(description.className, description.title),
      member(std::move(description)),
      area(new QWidget),
      modes(new ModeBar(memberForm ? member.modeFlagName : QString(), area)),
      list(new RecordList(member.listCaption, member.captions, member.listFields, area)),
      recordForm(memberForm)
{
    body()->addWidget(area, 1);
    if (recordForm)
        recordForm->setParent(area);
    if (member.search)
        search = new SearchGroup(*member.search, area);
    using Button = ModeBar::Button;
    connect(modes->button(Button::Add), &QToolButton::clicked, this, &RecordListWindow::startAdd);
    connect(modes->button(Button::Modify), &QToolButton::clicked, this, &RecordListWindow::startModify);
    connect(modes->button(Button::Delete), &QToolButton::clicked, this, &RecordListWindow::deleteSelected);
    connect(modes->button(Button::Print), &QToolButton::clicked, this, &RecordListWindow::printList);
    connect(modes->button(Button::Back), &QToolButton::clicked, this, &RecordListWindow::closeWindow);
    connect(modes->button(Button::Save), &QToolButton::clicked, this, &RecordListWindow::save);
    connect(modes->button(Button::Cancel), &QToolButton::clicked, this, &RecordListWindow::cancelEdit);
    connect(list->grid(), &Grid::cursorMoved, this, &RecordListWindow::onRowSelected);
    if (search) {
        connect(search, &SearchGroup::modeChosen, this, &RecordListWindow::runSearchMode);
        connect(search, &SearchGroup::typed, this, &RecordListWindow::loadListContaining);
    }
}

// Kept apart from the constructor because it reaches virtual hooks such as shapeListRows and
// modeChanged, and while the base is being constructed a call would not get to a derived class's
// override. When the table does not open, the title is emptied and the list is left unfilled, but
// the mode is still set.
void RecordListWindow::initRecordList()
{
    if (listTable().openStoreTable(member.table)) {
        setWindowTitle(member.title);
        listTable().moveLast();
        rebuildList();
    } else {
        setWindowTitle(QString());
    }
    if (recordForm)
        setEditMode(false, false);
    else
        modes->hideEditButtons();
}

Grid* RecordListWindow::grid() const { return list->grid(); }

QLineEdit* RecordListWindow::modeBox() const { return search ? search->modeBox() : nullptr; }

QComboBox* RecordListWindow::modeList() const { return search ? search->modeList() : nullptr; }

QLineEdit* RecordListWindow::filterBox() const { return search ? search->filterBox() : nullptr; }

// Needs a form. The list of search modes is locked while editing, since choosing one there can
// rebuild the list and drop the selected row that storeModified depends on.
void RecordListWindow::setEditMode(bool editing, bool modifying)
{
    modes->setMode(editing, modifying);
    recordForm->showMode(editing, modifying);
    if (search)
        search->modeList()->setEnabled(!editing);
    modeChanged(editing, modifying);
}

void RecordListWindow::showOperator(const StoreTable& record)
{
    statusParts()->setPartText(3, QStringLiteral("原始") + record.readText(tables::common::operatorName));
}

bool RecordListWindow::findByKey(const QString& key) { return listTable().findFirst(member.keyField, key); }

bool RecordListWindow::findRowRecord(int row) { return findByKey(list->rowKey(row)); }

// Lists

void RecordListWindow::showRows(const RowFilter& filter)
{
    // Shaping happens between reading and showing, so the grid receives finished texts; the ids
    // travel apart from the cells.
    ListRows rows = list->read(filter);
    shapeListRows(rows.cells);
    list->show(std::move(rows));
}

// 日期 taken whole: a record stored with a time of day is not today's.
void RecordListWindow::rebuildList()
{
    if (member.defaultList == DefaultList::Today)
        showRows(RowFilter().equals(tables::common::date, QString::number(dayNumber(services::clock().today()))));
    else
        loadAllRecords();
}

void RecordListWindow::loadAllRecords() { showRows(RowFilter()); }

void RecordListWindow::loadListByCategory()
{
    // The category is taken from the filter text, so it has to be written there before this is
    // called.
    showRows(RowFilter().equals(tables::common::category, categoryFilterText()));
}

void RecordListWindow::loadListContaining(const QString& field, const QString& text)
{
    showRows(RowFilter().contains(field, text));
}

// Row selection

bool RecordListWindow::showsSelectedRow() const
{
    // While adding, a click on a row must not overwrite the entries. While modifying, it loads the
    // clicked record, and a save then goes to that row.
    return recordForm && (!inEditMode() || modeFlag() == ModeBar::modifyFlag);
}

void RecordListWindow::onRowSelected(int row)
{
    if (row >= 1 && showsSelectedRow())
        showRowRecord(row);
}

void RecordListWindow::showRowRecord(int row)
{
    // The find makes the row's record current for the three reads below; when the record is gone,
    // the form keeps what it shows.
    if (!findRowRecord(row))
        return;
    recordForm->setDate(listTable().readDateTime(tables::common::date));
    showRecord(listTable());
    showOperator(listTable());
}

// Toolbar

void RecordListWindow::makeNextCode()
{
    QLineEdit* codeBox = recordForm->codeBox();
    if (!codeBox)
        return;
    const QString prefix = member.codePrefix;
    // With only the caption row, rowCount is 1, so row 0 is asked for and lastCode is empty. The
    // list may also be narrowed by a search or to today, so its last row alone does not prove a
    // code free, and the test for codes in use goes along.
    const QString lastCode = list->rowKey(grid()->rowCount() - 1);
    const RecordCode next =
        nextRecordCode(lastCode, prefix, [&prefix](const QString& code) { return masterCodeInUse(prefix, code); });
    codeBox->setText(next.code);
    recordForm->showCodeNumber(next.number);
}

void RecordListWindow::startAdd()
{
    setEditMode(true, false);
    makeNextCode();
    // This runs after the code is filled in, so the code box must not also be registered as an
    // entry box, or the new code would be wiped.
    recordForm->clearEntries();
    statusParts()->setPartText(3, QString());
    startAddExtras();
    recordForm->setDateNow();
    recordForm->focusFirstEntry();
}

void RecordListWindow::startModify()
{
    if (grid()->cursorRow() < 1) {
        services::inform(this, QStringLiteral("请选择数据"));
        return;
    }
    setEditMode(true, true);
    // Edit mode is on for adding as well; this flag is what save and showsSelectedRow use to
    // recognise a modification.
    setModeFlag(ModeBar::modifyFlag);
}

// A failed check or store step returns early, leaving edit mode and the entries in place for
// another try. After an addition the user may go straight on to the next one; a modification skips
// that question and ends the edit.
void RecordListWindow::save()
{
    if (!checkForm())
        return;
    // Read before the store step and kept, because the choice at the end depends on it too.
    const bool modifying = modeFlag() == ModeBar::modifyFlag;
    if (!(modifying ? storeModified() : storeAdded()))
        return;
    rebuildList();
    afterSave();
    if (!modifying && services::ask(this, member.continueQuestion))
        startAdd();
    else
        cancelEdit();
}

bool RecordListWindow::storeModified()
{
    // The key comes from the selected row and not from the code box, so the record is found by the
    // key it was listed under.
    const QString key = list->rowKey(grid()->cursorRow());
    return transactOrReport(this, [&] {
        // Throwing here leaves the transaction before anything is written, for instance when the
        // record was deleted after the list was read.
        if (key.isEmpty() || !findByKey(key))
            throw ledger::Missing();
        writeRecord(listTable(), false);
        listTable().update();
        // Called after update, so further writes can refer to the id of the record just saved.
        savedWith(listTable().storedId(), false);
    });
}

bool RecordListWindow::storeAdded()
{
    const QString key = recordForm->codeBox() ? recordForm->codeBox()->text() : QString();
    // The lookup can move the current record, so it comes before addNew. A form without a code box
    // looks for an empty key.
    if (findByKey(key)) {
        services::inform(this, member.existsMessage);
        return false;
    }
    return transactOrReport(this, [&] {
        listTable().addNew();
        writeRecord(listTable(), true);
        listTable().update();
        savedWith(listTable().storedId(), true);
    });
}

// Also the normal end of a save. The entries are not emptied here.
void RecordListWindow::cancelEdit()
{
    setEditMode(false, false);
    statusParts()->setPartText(3, QString());
    editEnded();
}

void RecordListWindow::deleteSelected()
{
    const int row = grid()->cursorRow();
    if (row < 1) {
        if (!member.noRowToDelete.isEmpty())
            services::inform(this, member.noRowToDelete);
        return;
    }
    // The guard comes first, so a deletion it refuses never reaches the question.
    if (!mayDelete(list->rowKey(row)) || !services::ask(this, deleteQuestion(row)))
        return;
    if (!removeRecord(row))
        return;
    // By default this lists every record, even in a window whose usual list is today's.
    listAfterDelete();
    statusParts()->setPartText(3, QString());
    clearFormAfterDelete();
}

QString RecordListWindow::deleteQuestion(int row) const
{
    QString question = QStringLiteral("你确定要删除‘");
    // The cells are joined without a separator: with columns 2 and 3 holding A and B, the question
    // names AB.
    for (int column : member.questionColumns)
        question += grid()->cellText(row, column);
    return question + member.questionEnd;
}

bool RecordListWindow::removeRecord(int row)
{
    const QString key = list->rowKey(row);
    return transactOrReport(this, [&] {
        if (!findByKey(key))
            throw ledger::Missing();
        // An override must leave the list table on the record just found, because deleteCurrent
        // removes whichever record is current.
        guardDeletion(key);
        listTable().deleteCurrent();
    });
}

void RecordListWindow::clearFormAfterDelete() { recordForm->clearAfterDelete(); }

void RecordListWindow::printList() { grid()->print(member.title); }

void RecordListWindow::closeWindow() { returnToMain(); }

// Search

QString RecordListWindow::searchModeText() const { return search ? search->modeText() : QString(); }

QString RecordListWindow::categoryFilterText() const { return search ? search->filterBox()->text() : QString(); }

void RecordListWindow::setCategoryFilterText(const QString& category)
{
    if (search)
        search->filterBox()->setText(category);
}

void RecordListWindow::chooseSearchMode(int index)
{
    if (search)
        search->choose(index);
}

void RecordListWindow::runSearchMode(const SearchGroup::Mode& mode)
{
    switch (mode.kind) {
    case SearchGroup::Kind::ShowAll:
        loadAllRecords();
        break;
    case SearchGroup::Kind::Category:
        openCategoryDialog();
        break;
    case SearchGroup::Kind::DateRange:
        openDateRangeDialog(this);
        break;
    // Choosing a typed mode loads nothing yet; the list follows when the search group's typed
    // signal reaches loadListContaining.
    case SearchGroup::Kind::Typed:
        break;
    case SearchGroup::Kind::Other:
        chooseOtherSearchMode(mode);
        break;
    }
}

// Layout

void RecordListWindow::placeGroups(int width, int)
{
    // At width 1200 and the default 356, left is 244 and a search group beside the form starts at
    // 964; the form ends by 954, which keeps a gap of 10 pixels.
    const int left = width / 2 - member.groupLeftLess;
    const int top = ModeBar::groupsTop();
    if (recordForm) {
        // Beside a search group the form keeps to the 710 pixels before the group's left edge.
        const QSize size = recordForm->sizeHint();
        recordForm->setGeometry(left, top, search ? std::min(size.width(), 710) : size.width(), size.height());
        if (search)
            search->setGeometry(left + 720, top, search->sizeHint().width(), size.height());
    } else if (search) {
        const QSize size = search->sizeHint();
        search->setGeometry(left, top, size.width() + 200, size.height());
    }
}

void RecordListWindow::placeControls(int w, int h)
{
    modes->place(w);
    // The groups are placed before their geometry is read below, where the lower of the two
    // decides the top of the list.
    placeGroups(w, h);
    int top = ModeBar::groupsTop();
    for (QWidget* group : {static_cast<QWidget*>(recordForm), static_cast<QWidget*>(search)})
        if (group)
            top = std::max(top, group->geometry().bottom() + 6);
    const int listWidth = std::max(w - 22, 0);
    // The list ends above the status bar, where H less listHeightLess would reach under it.
    const int room = std::max(h - statusParts()->sizeHint().height() - 6 - top, 0);
    // With h 700, top 240 and a status bar 24 high, room is 430; the default 210 asks for 490, so
    // the list gets 430. Since room is never negative, the clamp's bounds stay in order.
    const int listHeight = std::clamp(h - member.listHeightLess, 0, room);
    list->place(QRect(10, top, listWidth, listHeight), member.gridHeightLess, member.columnDivisors);
}
