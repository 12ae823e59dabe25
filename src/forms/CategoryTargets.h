#pragma once
#include <QString>

// What the category dialogs need of the windows they serve. A dialog serves the window that
// opened it when that window is one of its fixed order, otherwise the first loaded one of that
// order (window registry), and reaches it only through these interfaces, which the serving
// windows implement.

// A window whose list a category dialog narrows to the records of one category.
class CategoryListTarget {
public:
    virtual ~CategoryListTarget() = default;
    // The search-mode box ("类别查找" while the category search is chosen); pickers give "".
    virtual QString searchModeText() const = 0;
    virtual QString categoryFilterText() const = 0;
    virtual void setCategoryFilterText(const QString& category) = 0;
    // Rebuilds the list whole with the records whose 类别 equals the filter box exactly.
    virtual void loadListByCategory() = 0;
};

// A window with a category box in its form ("类别：", "客户类别：").
class CategoryBoxTarget {
public:
    virtual ~CategoryBoxTarget() = default;
    // Whether the dialog fills the box rather than a list filter: the goods window while it
    // edits a goods item, the customer window always.
    virtual bool categoryBoxInUse() const = 0;
    virtual void setCategoryBoxText(const QString& category) = 0;
};
