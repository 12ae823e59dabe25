#pragma once
#include <QDialog>
#include <QList>
#include <QString>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// The category trees are kept whole in a file each, as indented JSON:
//   {"categories": [{"text": "...", "expanded": true, "items": [...]}, ...]}
// A file is replaced only by a complete new one, and a link at its name is replaced, not
// written through. A file that cannot be read, is no regular file or is larger than 16 MB is
// damaged: it is moved aside (name + ".damaged", or ".damaged-2" and so on) before anything is
// written over it.
namespace categoryTree {

QString goodsCategoryTreeFile();     // 文本文档.txt in the data folder
QString customerCategoryTreeFile();  // 文本文档 (2).txt in the data folder

enum class ReadResult { Read, Missing, Damaged };
ReadResult readTree(const QString& path, QTreeWidget* tree);
bool writeTree(const QString& path, const QTreeWidget* tree);
// A free name beside path under which a damaged file is kept.
QString damagedFileName(const QString& path);

} // namespace categoryTree

// A category tree dialog: the tree (树型框1), the box "类别：" (编辑框1) and the buttons "选中"
// (按钮1), "增加" (按钮2) and "删除" (按钮3). "选中" serves the window that opened the dialog
// (its parent) when that is one of the dialog's fixed order, otherwise the first loaded window of
// that order, as that window's serving rule says, through the interfaces of CategoryTargets.h.
// The twins below state their file, caption, order and editing rule.
class CategoryDialog : public QDialog {
    Q_OBJECT
public:
    // How a window is served with the chosen category.
    enum class Serve {
        Box,         // the category box while in use, otherwise the list filter with a reload
        Filter,      // the list filter, with a reload
        SearchOnly,  // filter and reload only in the search mode; nothing otherwise
        SearchAny,   // the filter always; reload only in the search mode with a filter
    };
    struct Serving {
        QString window;      // registry name
        Serve serve;
        QString searchMode;  // SearchOnly, SearchAny: the mode that reloads and closes
    };

    QTreeWidget* tree() const { return categories; }

public slots:
    void addCategory();
    void deleteCategory();
    void chooseCategory();
    // The close box: the top item expanded, the tree written, the dialog closed.
    void reject() override;

protected:
    CategoryDialog(const QString& className, const QString& caption, QString treeFile,
                   QList<Serving> order, bool editingAllowed, QWidget* parent);

private:
    void saveTree();
    // Serves the window; true when the dialog closes.
    bool serve(const Serving& serving, QWidget* window, const QString& category);

    QString treeFile;
    QList<Serving> order;
    bool fileWritable = true;
    QTreeWidget* categories;
    QLineEdit* categoryBox;
    QPushButton* chooseButton;
    QPushButton* addButton;
    QPushButton* deleteButton;
};

// "商品类别": serves the stock, goods, goods-picker, customer-return, supplier-return,
// purchase and sales windows; editing only while the goods window edits a goods item.
class GoodsCategoryDialog : public CategoryDialog {
    Q_OBJECT
public:
    explicit GoodsCategoryDialog(QWidget* parent = nullptr);
    static const QList<Serving> servingOrder;
};

// "客户类别": serves the customer window and the customer picker; editing whenever the
// customer window is loaded.
class CustomerCategoryDialog : public CategoryDialog {
    Q_OBJECT
public:
    explicit CustomerCategoryDialog(QWidget* parent = nullptr);
    static const QList<Serving> servingOrder;
};

// Open the dialogs modal from a window they serve.
void openGoodsCategoryDialog(QWidget* parent);
void openCustomerCategoryDialog(QWidget* parent);
