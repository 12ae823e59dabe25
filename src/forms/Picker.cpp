/*
 * Lets the user pick one row of a store table, narrowed by a search mode. openPickerTable has to
 * succeed before loadList or findSelectedRecord use the table. Choosing a mode runs its callback
 * at once, or, for a Typed mode, leaves that to filterByText on each change to a non-empty text;
 * loadList then replaces the rows shown. A selection is announced by itemSelected and read back
 * through selectedRow or findSelectedRecord.
 */
#include "forms/Picker.h"

#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Grid.h"
#include "platform/Services.h"
#include "store/Tables.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// describedAs is moved from here, so the later initialisers read description, which therefore has
// to be declared before the widgets that use it.
Picker::Picker(Description describedAs, QWidget* parent)
    : QDialog(parent),
      description(std::move(describedAs)),
      searchMode(new BoxOverList(QStringLiteral("编辑框1"), QStringLiteral("组合框1"), QStringLiteral("筛选条件："), this)),
      filter(named(new QLineEdit(this), QStringLiteral("编辑框2"), QStringLiteral("筛选内容："))),
      chooseSelected(named(new QPushButton(QStringLiteral("选中"), this), description.chooseButtonName, QStringLiteral("选中"))),
      listView(named(new QTreeView(this), QStringLiteral("超级列表框1"), description.caption)),
      rows(new GridModel(this))
{
    setObjectName(description.className);
    setModal(true);
    // Paired with the remove in the destructor, without which the registry would still list a
    // destroyed picker.
    windowRegistry::add(this, description.className);

    setBoxReadOnly(searchMode->box(), true);
    setBoxReadOnly(filter, true);
    // Push buttons in a QDialog are auto-default, so Enter in the filter box would otherwise press
    // "选中".
    chooseSelected->setAutoDefault(false);

    rows->captions = description.captions;
    listView->setModel(rows);
    listView->setRootIsDecorated(false);
    listView->setUniformRowHeights(true);
    listView->setAllColumnsShowFocus(true);
    listView->setSelectionMode(QAbstractItemView::SingleSelection);
    listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView->header()->setStretchLastSection(true);

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("筛选条件："), searchMode);
    boxes->addRow(QStringLiteral("筛选内容："), filter);
    auto* top = new QHBoxLayout;
    top->addLayout(boxes, 1);
    top->addWidget(chooseSelected, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(listView, 1);
    resize(640, 420);

    connect(searchMode, &BoxOverList::chosen, this, &Picker::chooseSearchMode);
    connect(filter, &QLineEdit::textChanged, this, &Picker::filterByText);
    // Has to follow setModel, which gives the view a new selection model. A change that leaves
    // nothing selected is not announced.
    connect(listView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!selectedRow().isEmpty())
            emit itemSelected();
    });
}

Picker::~Picker() { windowRegistry::remove(this); }

QLineEdit* Picker::modeBox() const { return searchMode->box(); }

// The captions keep the order of the modes because chooseSearchMode takes the list's index as an
// index into modes. They should also differ, as chosenMode returns the first mode whose caption
// matches.
void Picker::setSearchModes(QList<SearchMode> searchModes)
{
    modes = std::move(searchModes);
    QStringList captions;
    for (const SearchMode& mode : modes)
        captions.append(mode.caption);
    searchMode->setItems(captions);
}

bool Picker::openPickerTable()
{
    if (!table.openStoreTable(description.table))
        return false;
    setWindowTitle(description.caption);
    return true;
}

void Picker::loadList(const RowFilter& keep)
{
    // The rows are read in full before the batch begins, so the model is in its changing state
    // only for the swap.
    TextRows read = table.readFilteredTexts(listFields, keep);
    rows->beginBatch();
    rows->rows = std::move(read);
    rows->endBatch();
}

QString Picker::filterText() const { return filter->text(); }

QStringList Picker::selectedRow() const
{
    const QModelIndexList selected = listView->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return {};
    // Short rows are padded to the number of captions, so a caller may index any column: with 3
    // captions, a row of 2 cells gets an empty third.
    QStringList cells = rows->rows.value(selected.first().row());
    while (cells.size() < rows->captions.size())
        cells.append(QString());
    return cells;
}

bool Picker::findSelectedRecord()
{
    const QStringList row = selectedRow();
    if (row.isEmpty())
        return false;
    // The first cell is taken as the key, so the first of listFields has to be
    // description.keyField.
    return table.findFirst(description.keyField, row.first());
}

const Picker::SearchMode* Picker::chosenMode() const
{
    for (const SearchMode& mode : modes)
        if (mode.caption == modeBox()->text())
            return &mode;
    return nullptr;
}

void Picker::chooseSearchMode(int index)
{
    if (index < 0 || index >= modes.size())
        return;
    // A copy, so that the mode stays valid even if its run replaces the list of modes.
    const SearchMode mode = modes.at(index);
    modeBox()->setText(mode.caption);
    // The new caption is already in its box, so the textChanged sent by clear finds the new mode;
    // with the text empty, filterByText runs nothing. A Typed mode thus leaves the old rows in
    // place until something is typed.
    filter->clear();
    setBoxReadOnly(filter, mode.kind != ModeKind::Typed);
    if (mode.kind != ModeKind::Typed)
        mode.run();
}

void Picker::filterByText()
{
    const SearchMode* mode = chosenMode();
    if (mode && mode->kind == ModeKind::Typed && !filterText().isEmpty())
        mode->run();
}

void Picker::tellNoRow(const QString& text) { services::inform(this, text); }

QString CategoryPicker::categoryFilterText() const { return filterText(); }

// A text that differs sends textChanged, so with a Typed mode chosen a non-empty category also
// runs that mode at once.
void CategoryPicker::setCategoryFilterText(const QString& category) { filterBox()->setText(category); }

void CategoryPicker::loadListByCategory() { loadList(RowFilter().equals(tables::common::category, filterText())); }
