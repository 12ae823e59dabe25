#pragma once
#include "forms/RecordListWindow.h"
#include "ledger/GoodsStock.h"

class QToolButton;

// The goods window: 商品资料表 with its units (单位表). Adding a goods item records its unit, and
// the books give it a stock row holding the opening quantity; modifying the opening quantity
// moves the stock by the difference to the stored one.
class GoodsWindow : public RecordListWindow, public CategoryBoxTarget {
    Q_OBJECT
public:
    GoodsWindow();

    // CategoryBoxTarget: the category box while a goods item is edited.
    bool categoryBoxInUse() const override;
    void setCategoryBoxText(const QString& category) override;

public slots:
    void openGoodsCategoryDialog();

protected:
    bool checkForm() override;
    void writeRecord(StoreTable& record, bool adding) override;
    void showRecord(const StoreTable& record) override;
    void savedWith(qint64 id, bool adding) override;
    void afterSave() override;
    bool mayDelete(const QString& key) override;
    void guardDeletion(const QString& key) override;
    void startAddExtras() override;
    bool showsSelectedRow() const override;
    void openCategoryDialog() override { openGoodsCategoryDialog(); }

private:
    void buildForm();
    // The numbers of "初始数量" and "最低库存", refused with a message when out of range.
    bool typedQuantities();
    void fillUnitCombo();
    void saveUnit(bool adding);
    ledger::GoodsStock stockEntry() const;

    QLineEdit* nameBox;      // 编辑框2
    QLineEdit* categoryBox;  // 编辑框8
    QToolButton* categoryButton;  // 超级按钮8
    QLineEdit* codeBox;      // 编辑框1
    QLineEdit* modelBox;     // 编辑框3
    BoxOverList* unit;       // 编辑框4 over 组合框1
    QLineEdit* minimumBox;   // 编辑框12
    QLineEdit* initialBox;   // 编辑框11
    QLineEdit* purchasePriceBox;   // 编辑框5
    QLineEdit* retailPriceBox;     // 编辑框6
    QLineEdit* wholesalePriceBox;  // 编辑框7

    StoreTable units;
    int typedInitialQuantity = 0;
    int typedMinimumStock = 0;
};
