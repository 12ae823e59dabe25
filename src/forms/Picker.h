#pragma once
#include "forms/CategoryTargets.h"
#include "platform/WindowRegistry.h"
#include "store/StoreTable.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

class BoxOverList;
class GridModel;
class QLineEdit;
class QPushButton;
class QTreeView;

// A picker: the modal window in which the user chooses one record of a table for the window it
// serves: the window that opened it (its parent) when that is one of the member's fixed order,
// otherwise the first loaded one of that order. Written once here; GoodsPicker, CustomerPicker
// and SupplierPicker state how they differ: their table, columns and search modes, their
// loaders, and what "选中" passes to the served window.
//
// The window: the search-mode box 编辑框1 over the list 组合框1 ("筛选条件："), the filter box
// 编辑框2 ("筛选内容："), read-only and grey until a typed mode is chosen, the "选中" button and
// the list 超级列表框1, one row per record, one row selectable.
//
// chooseSearchMode and filterByText are the members' mode and typing routines
// (chooseGoodsPickerSearchMode, filterGoodsPickerByText and their customer and supplier twins):
// a mode is taken when chosen in the list, also when chosen again, and a typed search runs only
// in a typed mode with text in the box, so the program's own writes into the box (emptying it,
// a chosen category) never start one. Every list is one ordered read, shown in one model reset.
class Picker : public QDialog {
    Q_OBJECT
public:
    enum class ModeKind {
        ShowAll,   // the filter box stays read-only; the mode lists at once
        Category,  // the filter box stays read-only; the mode opens the category dialog
        Typed,     // the filter box is typeable; the mode lists by the typed text
    };
    struct SearchMode {
        QString caption;
        ModeKind kind;
        std::function<void()> run;
    };
    struct Description {
        QString className;         // its registry name
        QString caption;           // the title once its table is open
        QString table;
        QString keyField;          // in the list's column 0
        QStringList captions;      // of the list's columns
        QString chooseButtonName;  // "按钮2"
    };

    ~Picker() override;

    QLineEdit* modeBox() const;
    QLineEdit* filterBox() const { return filter; }
    QTreeView* list() const { return listView; }
    QPushButton* chooseButton() const { return chooseSelected; }

    // The cells of the selected row; empty when no row is selected.
    QStringList selectedRow() const;

public slots:
    void chooseSearchMode(int index);
    void filterByText();

signals:
    // The list's selection moved to a row.
    void itemSelected();

protected:
    Picker(Description description, QWidget* parent);

    void setSearchModes(QList<SearchMode> modes);
    // The table's fields shown in the list's columns; a column without a field stays empty.
    void setListFields(QStringList fields) { listFields = std::move(fields); }
    // Opens the table and takes the caption; false when the store cannot be reached, and the
    // picker then stays with an empty list.
    bool openPickerTable();
    // Rebuilds the list whole with the records that filter keeps, in stored order.
    void loadList(const RowFilter& filter);
    QString filterText() const;
    // The selected record found in the table by its key in column 0 (the first of that key).
    bool findSelectedRecord();
    StoreTable& records() { return table; }

    // The window to serve and the selected row: null when there is none to serve (nothing to
    // do) or when no row is selected (noRowText is shown).
    template <typename Target>
    Target* windowToServe(const QStringList& order, const QString& noRowText, QStringList& row)
    {
        auto* target = windowRegistry::servedWindowAs<Target>(parentWidget(), order);
        if (!target)
            return nullptr;
        row = selectedRow();
        if (row.isEmpty()) {
            tellNoRow(noRowText);
            return nullptr;
        }
        return target;
    }

private:
    const SearchMode* chosenMode() const;
    void tellNoRow(const QString& text);

    Description description;
    QList<SearchMode> modes;
    QStringList listFields;
    BoxOverList* searchMode;
    QLineEdit* filter;
    QPushButton* chooseSelected;
    QTreeView* listView;
    GridModel* rows;
    StoreTable table;
};

// A picker whose list a category dialog narrows (the goods and customer pickers): the dialog
// writes the category into the filter box and has the member list by it. loadListByCategory is
// loadGoodsPickerByCategory and loadCustomerPickerByCategory.
class CategoryPicker : public Picker, public CategoryListTarget {
    Q_OBJECT
public:
    QString searchModeText() const override { return {}; }
    QString categoryFilterText() const override;
    void setCategoryFilterText(const QString& category) override;
    void loadListByCategory() override;

protected:
    using Picker::Picker;
};
