/*
 * Keeps a tree of categories in a JSON file, lets the user edit it, and passes a chosen category
 * to another window. The categoryTree functions convert between file and tree widget;
 * CategoryDialog loads the tree when constructed and saves it after adding or deleting, on
 * choosing, and on closing. Text edited directly in the tree is written by the next of these
 * saves. The goods and customer dialogs differ in their file, the windows they serve and the
 * condition under which editing is allowed. Saving is skipped while fileWritable is false.
 */
#include "masterdata/CategoryDialog.h"

#include "forms/CategoryTargets.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace categoryTree {
namespace {

// The file has the shape {"categories": [{"text": "A", "expanded": true, "items": [...]}]}, where
// items repeats the same form for the children. Changing a key would make existing files
// unreadable or lose part of their content.
const QString categoriesKey = QStringLiteral("categories");
const QString textKey = QStringLiteral("text");
const QString expandedKey = QStringLiteral("expanded");
const QString itemsKey = QStringLiteral("items");
// A tree file is small; anything larger is no tree of ours.
constexpr qint64 largestTreeFile = 16 << 20;

// Walks the tree depth first. A leaf gets no items key, which addItems reads back as an empty
// array.
QJsonArray itemsArray(const QTreeWidgetItem* parent)
{
    QJsonArray items;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* item = parent->child(i);
        QJsonObject object{{textKey, item->text(0)}, {expandedKey, item->isExpanded()}};
        if (item->childCount() > 0)
            object.insert(itemsKey, itemsArray(item));
        items.append(object);
    }
    return items;
}

// Checks the structure at every depth before an item is created. A missing value is not an array
// and fails. The expanded key is not checked, as addItems takes a missing or non-boolean one as
// collapsed.
bool validItems(const QJsonValue& value)
{
    if (!value.isArray())
        return false;
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonObject object = entry.toObject();
        if (!entry.isObject() || !object.value(textKey).isString())
            return false;
        if (object.contains(itemsKey) && !validItems(object.value(itemsKey)))
            return false;
    }
    return true;
}

// Items are expanded only once they are in the tree.
void addItems(QTreeWidgetItem* parent, const QJsonArray& items)
{
    for (const QJsonValue& entry : items) {
        const QJsonObject object = entry.toObject();
        auto* item = new QTreeWidgetItem(parent, {object.value(textKey).toString()});
        // A leaf yields an empty array here, which ends the recursion.
        addItems(item, object.value(itemsKey).toArray());
        item->setExpanded(object.value(expandedKey).toBool());
    }
}

} // namespace

QString goodsCategoryTreeFile() { return settings::dataFolder() + QStringLiteral("/文本文档.txt"); }
QString customerCategoryTreeFile() { return settings::dataFolder() + QStringLiteral("/文本文档 (2).txt"); }

// The tree is emptied first, so after Missing or Damaged it holds nothing and the caller has to
// supply a top item.
ReadResult readTree(const QString& path, QTreeWidget* tree)
{
    tree->clear();
    QByteArray content;
    switch (files::readRegularFile(path, largestTreeFile, content)) {
    case files::ReadResult::Missing:
        return ReadResult::Missing;
    case files::ReadResult::Refused:
        return ReadResult::Damaged;
    case files::ReadResult::Read:
        break;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    const QJsonValue categories = document.object().value(categoriesKey);
    // Items are added only after the whole document has passed, so a damaged file never leaves
    // half a tree behind.
    if (error.error != QJsonParseError::NoError || !document.isObject() || !validItems(categories))
        return ReadResult::Damaged;
    addItems(tree->invisibleRootItem(), categories.toArray());
    return ReadResult::Read;
}

bool writeTree(const QString& path, const QTreeWidget* tree)
{
    const QJsonObject content{{categoriesKey, itemsArray(tree->invisibleRootItem())}};
    return files::replaceFile(path, QJsonDocument(content).toJson(QJsonDocument::Indented));
}

// Finds the first free name, so earlier damaged files are kept: if .damaged and .damaged-2 exist,
// the result ends in .damaged-3.
QString damagedFileName(const QString& path)
{
    QString name = path + QStringLiteral(".damaged");
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = path + QStringLiteral(".damaged-%1").arg(number);
    return name;
}

} // namespace categoryTree

CategoryDialog::CategoryDialog(const QString& className, const QString& caption, QString file,
                               QList<Serving> servingOrder, bool editingAllowed, QWidget* parent)
    : QDialog(parent),
      treeFile(std::move(file)),
      order(std::move(servingOrder)),
      categories(named(new QTreeWidget(this), QStringLiteral("树型框1"), caption)),
      categoryBox(named(new QLineEdit(this), QStringLiteral("编辑框1"), QStringLiteral("类别："))),
      chooseButton(named(new QPushButton(QStringLiteral("选中"), this), QStringLiteral("按钮1"), QStringLiteral("选中"))),
      addButton(named(new QPushButton(QStringLiteral("增加"), this), QStringLiteral("按钮2"), QStringLiteral("增加"))),
      deleteButton(named(new QPushButton(QStringLiteral("删除"), this), QStringLiteral("按钮3"), QStringLiteral("删除")))
{
    setObjectName(className);
    setWindowTitle(caption);
    setModal(true);
    categories->setHeaderHidden(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(categories, 1);
    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(QStringLiteral("类别："), this));
    entry->addWidget(categoryBox, 1);
    layout->addLayout(entry);
    auto* actions = new QHBoxLayout;
    for (QPushButton* button : {chooseButton, addButton, deleteButton})
        actions->addWidget(button);
    layout->addLayout(actions);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the category
    // box would then click one of them.
    chooseButton->setAutoDefault(false);
    addButton->setAutoDefault(false);
    deleteButton->setAutoDefault(false);
    connect(chooseButton, &QPushButton::clicked, this, &CategoryDialog::chooseCategory);
    connect(addButton, &QPushButton::clicked, this, &CategoryDialog::addCategory);
    connect(deleteButton, &QPushButton::clicked, this, &CategoryDialog::deleteCategory);

    // Without permission to edit, choosing still works; the entry box, adding, deleting and
    // editing in the tree are all switched off.
    categoryBox->setEnabled(editingAllowed);
    addButton->setEnabled(editingAllowed);
    deleteButton->setEnabled(editingAllowed);
    if (editingAllowed)
        categories->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    else
        categories->setEditTriggers(QAbstractItemView::NoEditTriggers);

    switch (categoryTree::readTree(treeFile, categories)) {
    case categoryTree::ReadResult::Read:
        break;
    case categoryTree::ReadResult::Missing:
        // A first run starts with one item named after the caption, which serves as the parent for
        // new categories.
        new QTreeWidgetItem(categories, {caption});
        break;
    case categoryTree::ReadResult::Damaged: {
        const QString aside = categoryTree::damagedFileName(treeFile);
        // The unreadable file is moved aside before anything is saved under its name. If the
        // rename fails, fileWritable becomes false, and later saves leave the original untouched.
        fileWritable = QFile::rename(treeFile, aside);
        services::inform(this, fileWritable ? QStringLiteral("类别文件无法读取，原文件已保留为：")
                                                  + QFileInfo(aside).fileName()
                                            : QStringLiteral("类别文件无法读取，类别的修改不会保存"));
        new QTreeWidgetItem(categories, {caption});
        break;
    }
    }
    // Tree items are not editable by default, so the edit triggers alone would have no effect.
    // This runs after the tree is filled; addCategory sets the flag on items created later.
    if (editingAllowed)
        for (QTreeWidgetItemIterator it(categories); *it; ++it)
            (*it)->setFlags((*it)->flags() | Qt::ItemIsEditable);
}

void CategoryDialog::saveTree()
{
    // With fileWritable false this returns silently, because the user was already told when the
    // dialog opened.
    if (fileWritable && !categoryTree::writeTree(treeFile, categories))
        services::inform(this, QStringLiteral("保存失败"));
}

void CategoryDialog::addCategory()
{
    const QString text = categoryBox->text();
    if (text.isEmpty()) {
        services::inform(this, QStringLiteral("请输入类别"));
        return;
    }
    // With nothing selected the new category goes under the top item.
    QTreeWidgetItem* parent = categories->currentItem() ? categories->currentItem() : categories->topLevelItem(0);
    // A valid file with an empty categories array gives a tree without a top item; the new
    // category then becomes the top item itself.
    auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(categories, {text});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (parent)
        parent->setExpanded(true);
    saveTree();
    categoryBox->clear();
}

void CategoryDialog::deleteCategory()
{
    QTreeWidgetItem* item = categories->currentItem();
    if (!item)
        return;
    // The first top-level item stays because addCategory falls back on it as parent when nothing
    // is selected. Its text can still be edited.
    if (item == categories->topLevelItem(0)) {
        services::inform(this, QStringLiteral("顶级项目只能修改不能删除"));
        return;
    }
    // Deleting the item also removes it from the tree along with all its subcategories.
    delete item;
    saveTree();
}

void CategoryDialog::chooseCategory()
{
    QTreeWidgetItem* item = categories->currentItem();
    QStringList names;
    for (const Serving& serving : order)
        names.append(serving.window);
    // One window is picked from the names in the serving order; the entry carrying that window's
    // name then decides how it is served. Without a window or a selected item, the tree is saved
    // and the dialog stays open.
    QWidget* window = windowRegistry::servedWindow(parentWidget(), names);
    bool closes = false;
    if (item && window) {
        const QString name = windowRegistry::nameOf(window);
        for (const Serving& serving : order)
            if (serving.window == name)
                closes = serve(serving, window, item->text(0));
    }
    // Saved here because accept does not pass through reject, where closing saves the tree.
    saveTree();
    if (closes)
        accept();
}

// Hands the category to the window in the way its entry asks for and returns whether the dialog
// should close.
bool CategoryDialog::serve(const Serving& serving, QWidget* window, const QString& category)
{
    // Null when the window does not implement the list interface, so each case tests it before
    // calling filterAndLoad, which uses it unchecked.
    auto* list = dynamic_cast<CategoryListTarget*>(window);
    const auto filterAndLoad = [&] {
        list->setCategoryFilterText(category);
        list->loadListByCategory();
    };
    switch (serving.serve) {
    case Serve::Box:
        // A category box in use takes precedence; otherwise the window's list is filtered instead.
        if (auto* box = dynamic_cast<CategoryBoxTarget*>(window); box && box->categoryBoxInUse()) {
            box->setCategoryBoxText(category);
            return true;
        }
        if (!list)
            return false;
        filterAndLoad();
        return true;
    case Serve::Filter:
        if (!list)
            return false;
        filterAndLoad();
        return true;
    case Serve::SearchOnly:
        if (!list)
            return false;
        // The dialog closes in either case, but the list is touched only when the window is in the
        // matching search mode.
        if (list->searchModeText() == serving.searchMode)
            filterAndLoad();
        return true;
    case Serve::SearchAny: {
        if (!list)
            return false;
        // The filter text is set whatever the search mode. Loading needs the matching mode and a
        // filter text that is not empty when read back, while closing depends on the mode alone.
        list->setCategoryFilterText(category);
        const bool inSearch = list->searchModeText() == serving.searchMode;
        if (inSearch && !list->categoryFilterText().isEmpty())
            list->loadListByCategory();
        return inSearch;
    }
    }
    return false;
}

// Escape and the title bar's close button also end up here, so direct edits in the tree are saved
// then too. The top item is expanded first so that the saved state shows its children at the next
// opening.
void CategoryDialog::reject()
{
    if (QTreeWidgetItem* top = categories->topLevelItem(0))
        top->setExpanded(true);
    saveTree();
    QDialog::reject();
}

// The third value is compared with the window's own search mode text, so it must match exactly;
// the sales window uses a different wording from the others.
const QList<CategoryDialog::Serving> GoodsCategoryDialog::servingOrder = {
    {windowName::stock, Serve::SearchOnly, QStringLiteral("类别查找")},
    {windowName::goods, Serve::Box, {}},
    {windowName::goodsPicker, Serve::Filter, {}},
    {windowName::customerReturn, Serve::SearchAny, QStringLiteral("类别查找")},
    {windowName::supplierReturn, Serve::SearchAny, QStringLiteral("类别查找")},
    {windowName::purchase, Serve::SearchAny, QStringLiteral("类别查找")},
    {windowName::sales, Serve::SearchAny, QStringLiteral("商品类别查找")},
};

namespace {
// Goods categories can be edited only while the goods window is registered and its category box is
// in use. This is evaluated once, as the dialog is constructed.
bool goodsWindowEditing()
{
    auto* goods = dynamic_cast<CategoryBoxTarget*>(windowRegistry::find(windowName::goods));
    return goods && goods->categoryBoxInUse();
}
} // namespace

GoodsCategoryDialog::GoodsCategoryDialog(QWidget* parent)
    : CategoryDialog(windowName::goodsCategory, QStringLiteral("商品类别"),
                     categoryTree::goodsCategoryTreeFile(), servingOrder, goodsWindowEditing(), parent)
{
}

const QList<CategoryDialog::Serving> CustomerCategoryDialog::servingOrder = {
    {windowName::customer, Serve::Box, {}},
    {windowName::customerPicker, Serve::Filter, {}},
};

// Here it is enough for editing that the customer window is loaded; unlike for goods, the state of
// its category box is not asked.
CustomerCategoryDialog::CustomerCategoryDialog(QWidget* parent)
    : CategoryDialog(windowName::customerCategory, QStringLiteral("客户类别"),
                     categoryTree::customerCategoryTreeFile(), servingOrder,
                     windowRegistry::isLoaded(windowName::customer), parent)
{
}

void openGoodsCategoryDialog(QWidget* parent)
{
    GoodsCategoryDialog dialog(parent);
    services::openModal(&dialog);
}

void openCustomerCategoryDialog(QWidget* parent)
{
    CustomerCategoryDialog dialog(parent);
    services::openModal(&dialog);
}
