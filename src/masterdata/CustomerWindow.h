#pragma once
#include "masterdata/PartnerWindow.h"

class QGroupBox;
class QRadioButton;

// 客户资料表: the customers with their receivable (应收款 with the opening 初始应收款), their
// category from the customer-category tree and whether they may buy on credit.
class CustomerWindow : public PartnerWindow, public CategoryBoxTarget {
    Q_OBJECT
public:
    CustomerWindow();

    // CategoryBoxTarget: the dialog fills "客户类别：" in every mode.
    bool categoryBoxInUse() const override { return true; }
    void setCategoryBoxText(const QString& category) override;

public slots:
    void openCustomerCategoryDialog();

protected:
    void writeRecord(StoreTable& record, bool adding) override;
    void showRecord(const StoreTable& record) override;
    void startAddExtras() override;
    void editEnded() override;
    void placeGroups(int width, int height) override;

private:
    QLineEdit* categoryBox;
    QGroupBox* settings;
    QRadioButton* noCredit;   // 不可欠账: 可否欠账 true
    QRadioButton* mayCredit;  // 可以欠账
};
