#include "forms/RecordListWindow.h"

#include "forms/DateRangeDialog.h"
#include "forms/FormChecks.h"
#include "ledger/Records.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/ImageButton.h"
#include "platform/Services.h"
#include "platform/StatusParts.h"
#include "store/Codes.h"
#include "store/Dates.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <charconv>

namespace {

const QString modifyText = QStringLiteral("修改");

struct ToolbarButton {
    const char* caption;
    QStyle::StandardPixmap icon;
};

const ToolbarButton toolbarButtons[] = {
    {"增加", QStyle::SP_FileIcon},         {"修改", QStyle::SP_FileDialogDetailedView},
    {"删除", QStyle::SP_TrashIcon},        {"打印", QStyle::SP_ComputerIcon},
    {"返回", QStyle::SP_ArrowBack},        {"保存", QStyle::SP_DialogSaveButton},
    {"取消", QStyle::SP_DialogCancelButton},
};

constexpr int toolbarHeight = imageButtonHeight + 4;
constexpr int groupTop = toolbarHeight + 6;

} // namespace

RecordListWindow::RecordListWindow(Member description)
    : WorkingWindow(description.className, description.title),
      member(std::move(description)),
      area(new QWidget),
      toolbar(new QWidget(area)),
      separator(new QFrame(area)),
      listBox(new QGroupBox(member.listCaption, area)),
      listGrid(named(new Grid(listBox), QStringLiteral("高级表格1"), member.listCaption))
{
    body()->addWidget(area, 1);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    buildToolbar();
    buildGroups();
    connect(listGrid, &Grid::cursorMoved, this, &RecordListWindow::onRowSelected);
}

void RecordListWindow::buildToolbar()
{
    int number = 1;
    for (const ToolbarButton& spec : toolbarButtons) {
        const QString caption = QString::fromUtf8(spec.caption);
        buttons.append(imageButton(QStringLiteral("超级按钮%1").arg(number++), caption, spec.icon, toolbar));
    }
    // "保存" and "取消" stand in the places of "增加" and "修改".
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->move(4 + (i < 5 ? i : i - 5) * (imageButtonWidth + 2), 2);
    connect(buttons[0], &QToolButton::clicked, this, &RecordListWindow::startAdd);
    connect(buttons[1], &QToolButton::clicked, this, &RecordListWindow::startModify);
    connect(buttons[2], &QToolButton::clicked, this, &RecordListWindow::deleteSelected);
    connect(buttons[3], &QToolButton::clicked, this, &RecordListWindow::printList);
    connect(buttons[4], &QToolButton::clicked, this, &RecordListWindow::closeWindow);
    connect(buttons[5], &QToolButton::clicked, this, &RecordListWindow::save);
    connect(buttons[6], &QToolButton::clicked, this, &RecordListWindow::cancelEdit);
}

void RecordListWindow::buildGroups()
{
    if (member.editing) {
        form = new QGroupBox(member.formCaption, area);
        dateBox = named(new QDateTimeEdit(form), QStringLiteral("日期框1"), QStringLiteral("日期："));
        dateBox->setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0)),
                                  QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
        dateBox->hide();
        dateTextBox = named(new QLineEdit(form), member.dateBoxName, QStringLiteral("日期："));
        setBoxReadOnly(dateTextBox, true);
        if (member.modeFlagLabel) {
            modifyModeFlag = named(new QLabel(QStringLiteral("修改按钮专用"), form), QStringLiteral("标签9"));
            modifyModeFlag->hide();
        }
        if (!member.codePrefix.isEmpty()) {
            newCodeNumber = named(new QLabel(QStringLiteral("增加按钮专用"), form), QStringLiteral("标签10"));
            newCodeNumber->hide();
        }
        setFormDateNow();
    }
    if (member.search) {
        const SearchGroup& group = *member.search;
        searchBox = new QGroupBox(group.caption, area);
        auto* fields = new QFormLayout(searchBox);
        searchMode = new BoxOverList(group.modeBoxName, group.modeListName, group.modeCaption, searchBox);
        QStringList captions;
        for (const SearchMode& mode : group.modes)
            captions.append(mode.caption);
        searchMode->setItems(captions);
        setBoxReadOnly(searchMode->box(), true);
        filter = named(new QLineEdit(searchBox), group.filterBoxName, group.filterCaption);
        setBoxReadOnly(filter, true);
        fields->addRow(group.modeCaption, searchMode);
        fields->addRow(group.filterCaption, filter);
        connect(searchMode, &BoxOverList::chosen, this, &RecordListWindow::chooseSearchMode);
        connect(filter, &QLineEdit::textChanged, this, &RecordListWindow::filterListByText);
    }
}

void RecordListWindow::initRecordList()
{
    if (dateTextBox) {
        dateTextBox->setText(dateText(recordDate()));
        fitBoxToText(dateTextBox, dateTextBox->text());
    }
    listGrid->setCaptions(member.captions);
    listGrid->setAlternatingRowColors(true);
    listGrid->horizontalHeader()->setHighlightSections(false);
    if (records.openStoreTable(member.table)) {
        setWindowTitle(member.title);
        records.moveLast();
        rebuildList();
    } else {
        setWindowTitle(QString());
    }
    if (member.editing) {
        setEditMode(false, false);
    } else {
        for (int i : {0, 1, 2, 5, 6})
            buttons[i]->hide();
    }
}

bool RecordListWindow::inEditMode() const { return !buttons[5]->isHidden(); }

QString RecordListWindow::modeFlag() const { return modifyModeFlag ? modifyModeFlag->text() : ownModeFlag; }

void RecordListWindow::setModeFlag(const QString& text)
{
    if (modifyModeFlag)
        modifyModeFlag->setText(text);
    else
        ownModeFlag = text;
}

QLineEdit* RecordListWindow::modeBox() const { return searchMode ? searchMode->box() : nullptr; }

QComboBox* RecordListWindow::modeList() const { return searchMode ? searchMode->list() : nullptr; }

double RecordListWindow::formDate() const { return dateBox ? dateTimeValue(dateBox->dateTime()) : 0; }

double RecordListWindow::recordDate() const { return datePart(formDate()); }

void RecordListWindow::setFormDate(double dateTime)
{
    if (dateBox)
        dateBox->setDateTime(dateTimeOfValue(dateTime));
}

void RecordListWindow::setFormDateNow() { setFormDate(dateTimeValue(services::clock().now())); }

void RecordListWindow::setEditMode(bool editing, bool modifying)
{
    const bool addStays = modifying && member.modifyHides == ModifyHides::AllButAdd;
    for (int i = 0; i < 5; ++i)
        buttons[i]->setVisible(!editing || (i == 0 && addStays));
    // Under "保存", "增加" is not to be reached by the keyboard either.
    buttons[0]->setEnabled(!addStays);
    buttons[5]->setVisible(editing);
    buttons[6]->setVisible(editing);
    buttons[5]->raise();
    buttons[6]->raise();
    for (QWidget* widget : editOnlyWidgets)
        widget->setVisible(editing);
    for (QWidget* list : editOnlyLists)
        list->setEnabled(editing);
    if (searchMode)
        searchMode->list()->setEnabled(!editing);
    modeChanged(editing, modifying);
}

void RecordListWindow::showOperator(const StoreTable& record)
{
    statusParts()->setPartText(3, QStringLiteral("原始") + record.readText(QStringLiteral("操作员")));
}

QString RecordListWindow::cursorKey() const
{
    const int row = listGrid->cursorRow();
    return row >= 1 ? listGrid->cellText(row, 0) : QString();
}

bool RecordListWindow::findByKey(const QString& key)
{
    return records.findFirst(member.keyField, key);
}

bool RecordListWindow::findRowRecord(int row) { return findByKey(listGrid->cellText(row, 0)); }

// Lists

void RecordListWindow::showRows(const RowFilter& filter)
{
    if (!rowsCarryIds) {
        TextRows rows = records.readFilteredTexts(member.listFields, filter);
        shapeListRows(rows);
        listGrid->setRows(std::move(rows));
        return;
    }
    // The stored key is read after the shown fields and taken out of the cells into the ids.
    const int idColumn = int(member.listFields.size());
    TextRows rows = records.readFilteredTexts(member.listFields + QStringList{tables::storedKey}, filter);
    QList<qint64> ids;
    ids.reserve(rows.size());
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const std::string_view digits = rows.utf8(row, idColumn);
        qint64 id = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), id);
        ids.append(id);
    }
    rows.setColumnCount(idColumn);
    shapeListRows(rows);
    listGrid->setRows(std::move(rows), std::move(ids));
}

void RecordListWindow::rebuildList() { showRows(RowFilter()); }

void RecordListWindow::loadAllRecords() { showRows(RowFilter()); }

void RecordListWindow::loadListByCategory() { showRows(RowFilter().equals(QStringLiteral("类别"), categoryFilterText())); }

// Row selection

void RecordListWindow::onRowSelected(int row)
{
    if (row < 1 || member.selectionActsIn == SelectionActsIn::Never)
        return;
    if (member.selectionActsIn == SelectionActsIn::BrowseAndModify && inEditMode() && modeFlag() != modifyText)
        return;
    showRowRecord(row);
}

void RecordListWindow::showRowRecord(int row)
{
    if (!findRowRecord(row))
        return;
    setFormDate(records.readDateTime(QStringLiteral("日期")));
    showRecord(records);
    showOperator(records);
}

// Toolbar

void RecordListWindow::makeNextCode()
{
    if (!codeBox)
        return;
    const QString prefix = member.codePrefix;
    const QString lastCode = listGrid->rowCount() > 1 ? listGrid->cellText(listGrid->rowCount() - 1, 0) : QString();
    const RecordCode next =
        nextRecordCode(lastCode, prefix, [&prefix](const QString& code) { return masterCodeInUse(prefix, code); });
    codeBox->setText(next.code);
    showCodeNumber(next.number);
}

void RecordListWindow::showCodeNumber(const QString& number)
{
    if (newCodeNumber)
        newCodeNumber->setText(number);
}

void RecordListWindow::startAdd()
{
    setEditMode(true, false);
    if (member.flagEmptiedBy == FlagEmptiedBy::Add)
        setModeFlag(QString());
    makeNextCode();
    for (QLineEdit* box : entryBoxes)
        box->clear();
    statusParts()->setPartText(3, QString());
    startAddExtras();
    setFormDateNow();
    if (firstEntry)
        firstEntry->setFocus();
}

void RecordListWindow::startModify()
{
    if (listGrid->cursorRow() < 1) {
        services::inform(this, QStringLiteral("请选择数据"));
        return;
    }
    setEditMode(true, true);
    setModeFlag(modifyText);
}

void RecordListWindow::save()
{
    if (!checkForm())
        return;
    const bool modifying = modeFlag() == modifyText;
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
    const QString key = cursorKey();
    return transactOrReport(this, [&] {
        if (key.isEmpty() || !findByKey(key))
            throw ledger::Missing();
        writeRecord(records, false);
        records.update();
        savedWith(ledger::storedId(records), false);
    });
}

bool RecordListWindow::storeAdded()
{
    const QString key = codeBox ? codeBox->text() : QString();
    if (findByKey(key)) {
        services::inform(this, member.existsMessage);
        return false;
    }
    return transactOrReport(this, [&] {
        records.addNew();
        writeRecord(records, true);
        records.update();
        savedWith(ledger::storedId(records), true);
    });
}

void RecordListWindow::cancelEdit()
{
    setEditMode(false, false);
    statusParts()->setPartText(3, QString());
    if (member.flagEmptiedBy == FlagEmptiedBy::Cancel)
        setModeFlag(QString());
}

void RecordListWindow::deleteSelected()
{
    const int row = listGrid->cursorRow();
    if (row < 1) {
        if (!member.silentDeleteWithoutRow)
            services::inform(this, QStringLiteral("请选择数据"));
        return;
    }
    if (!mayDelete(listGrid->cellText(row, 0)) || !services::ask(this, deleteQuestion(row)))
        return;
    if (!removeRecord(row))
        return;
    listAfterDelete();
    statusParts()->setPartText(3, QString());
    clearFormAfterDelete();
}

bool RecordListWindow::removeRecord(int row)
{
    const QString key = listGrid->cellText(row, 0);
    return transactOrReport(this, [&] {
        if (!findByKey(key))
            throw ledger::Missing();
        guardDeletion(key);
        records.deleteCurrent();
    });
}

void RecordListWindow::clearFormAfterDelete()
{
    if (codeBox)
        codeBox->clear();
    for (QLineEdit* box : entryBoxes)
        box->clear();
    setFormDateNow();
}

void RecordListWindow::printList() { listGrid->print(member.title); }

void RecordListWindow::closeWindow() { returnToMain(); }

// Search

QString RecordListWindow::searchModeText() const { return modeBox() ? modeBox()->text() : QString(); }

QString RecordListWindow::categoryFilterText() const { return filter ? filter->text() : QString(); }

void RecordListWindow::setCategoryFilterText(const QString& category)
{
    if (filter)
        filter->setText(category);
}

const RecordListWindow::SearchMode* RecordListWindow::chosenMode() const
{
    if (!member.search)
        return nullptr;
    for (const SearchMode& mode : member.search->modes)
        if (mode.caption == searchModeText())
            return &mode;
    return nullptr;
}

void RecordListWindow::chooseSearchMode(int index)
{
    if (!member.search || index < 0 || index >= member.search->modes.size())
        return;
    const SearchMode mode = member.search->modes.at(index);
    searchMode->box()->setText(mode.caption);
    filter->clear();
    setBoxReadOnly(filter, mode.kind != SearchKind::Typed);
    switch (mode.kind) {
    case SearchKind::ShowAll:
        loadAllRecords();
        break;
    case SearchKind::Category:
        openCategoryDialog();
        break;
    case SearchKind::DateRange:
        openDateRangeDialog(this);
        break;
    case SearchKind::Typed:
        break;
    case SearchKind::Other:
        chooseOtherSearchMode(mode);
        break;
    }
}

void RecordListWindow::filterListByText()
{
    const SearchMode* mode = chosenMode();
    const QString text = categoryFilterText();
    if (!mode || mode->kind != SearchKind::Typed || text.isEmpty())
        return;
    loadListContaining(mode->field, text);
}

void RecordListWindow::loadListContaining(const QString& field, const QString& text)
{
    showRows(RowFilter().contains(field, text));
}

// Layout

int RecordListWindow::groupsTop() { return groupTop; }

void RecordListWindow::placeGroups(int width, int)
{
    const int left = width / 2 - member.groupLeftLess;
    if (form) {
        // Beside a search group the form keeps to the 710 pixels before the group's left edge.
        const QSize size = form->sizeHint();
        form->setGeometry(left, groupTop, searchBox ? std::min(size.width(), 710) : size.width(), size.height());
        if (searchBox)
            searchBox->setGeometry(left + 720, groupTop, searchBox->sizeHint().width(), size.height());
    } else if (searchBox) {
        const QSize size = searchBox->sizeHint();
        searchBox->setGeometry(left, groupTop, size.width() + 200, size.height());
    }
}

void RecordListWindow::placeControls(int w, int h)
{
    toolbar->setGeometry(0, 0, w, toolbarHeight);
    separator->setGeometry(0, toolbarHeight, w, 2);
    placeGroups(w, h);
    int top = groupTop;
    for (QWidget* group : {static_cast<QWidget*>(form), static_cast<QWidget*>(searchBox)})
        if (group)
            top = std::max(top, group->geometry().bottom() + 6);
    const int listWidth = std::max(w - 22, 0);
    // The list ends above the status bar, where H less listHeightLess would reach under it.
    const int room = std::max(h - statusParts()->sizeHint().height() - 6 - top, 0);
    const int listHeight = std::clamp(h - member.listHeightLess, 0, room);
    listBox->setGeometry(10, top, listWidth, listHeight);
    const int gridWidth = std::max(listWidth - 20, 0);
    listGrid->setGeometry(10, 25, gridWidth, std::max(listHeight - member.gridHeightLess, 0));
    const int columns = std::max(listGrid->columnCount(), 1);
    for (int column = 0; column < listGrid->columnCount(); ++column)
        listGrid->setColumnWidth(column, gridWidth / member.columnDivisors.value(column, columns));
}
