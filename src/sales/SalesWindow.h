#pragma once
#include "forms/CategoryTargets.h"
#include "forms/PickerTargets.h"
#include "platform/WorkingWindow.h"
#include "sales/SalesTicket.h"

class BoxOverList;
class Grid;
class QAbstractButton;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

// The sales counter: the widget that shows its ticket (SalesTicket.h: the open lines, the
// customer, the amount due and the day's takings), the line being entered and the payment. The
// window checks its boxes and hands the entry to the ticket, which posts it; lists are read in
// one query each and shown in one model reset, after which no row is selected.
class SalesWindow : public WorkingWindow,
                    public GoodsPickTarget,
                    public CustomerPickTarget,
                    public DateRangeTarget,
                    public CategoryListTarget {
    Q_OBJECT
public:
    SalesWindow();

    Grid* grid() const { return salesGrid; }

    // GoodsPickTarget
    QString goodsPriceKind() const override;
    GoodsBoxes goodsBoxes() override;
    // CustomerPickTarget
    bool customerPickFiltersList() const override;
    QString takePickedCustomer(const PickedCustomer& customer) override;
    void filterListByCustomer(const PickedCustomer& customer) override;
    // DateRangeTarget
    void listDateRange(double firstDay, double lastDay) override;
    void setDateRangeText(const QString& text) override;
    // CategoryListTarget ("商品类别查找")
    QString searchModeText() const override;
    QString categoryFilterText() const override;
    void setCategoryFilterText(const QString& category) override;
    void loadListByCategory() override;

public slots:
    void submitSaleLine();
    void onSettleClicked();
    void modifySaleLine();
    void deleteSaleLine();
    void printSalesList();
    void closeSalesWindow();
    void chooseSaleMode();
    void onCreditChosen();
    void openGoodsPickerForSale();
    void openCustomerPickerForSale();
    void onAmountReceivedClicked();
    void chooseSalesSearchMode(int index);
    void filterSalesListByText();
    void showLowStockWarning();
    void closeLowStockWarning();
    void tickSalesClock();

protected:
    void placeControls(int width, int height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onSaleRowSelected(int row);
    void computeSaleLineAmount();
    void onSaleQuantityChanged();
    void onAmountReceivedChanged();
    void onSaleDiscountChanged();

private:
    void buildSalesWindow();
    void buildToolbar();
    QGroupBox* buildFilterGroup();
    QGroupBox* buildCustomerGroup();
    QGroupBox* buildDetailGroup();
    QGroupBox* buildPaymentGroup();
    QGroupBox* buildWarningBox();
    void initSalesWindow();

    // The ticket.
    void showOpenTicket();
    void loadOpenTicket();
    void showCustomer();
    void followPaymentMode();
    void sumAmountDue();
    void showDayTotal();
    // Settlement.
    void settleTicket();
    void finishSettlement();
    // Entry.
    void readSaleGoodsPrice(const StoreTable& goods);
    void selectPayment(bool credit);
    QString paymentModeText() const;
    SalePayment payment() const;
    void showChange();
    void clearGoodsBoxes();
    // Lines.
    void showSaleLine(const ShownSaleLine& line);
    QString selectedCell(int column) const;
    qint64 selectedId() const;  // the stored id of the selected row's line
    bool selectedLineOpen(const QString& settledMessage);
    bool confirmSelected(const QString& question);
    // Lists.
    void showSales(const RowFilter& filter);
    void loadSalesList();
    void loadTodaySalesList();
    void loadSalesListByCode();
    void loadSalesListByName();
    void loadSalesListByCustomer();
    void loadSalesListByCategory();
    void loadSalesListForDay(double lastDay);
    void clearFilterBoxes();
    // The low-stock warning.
    void buildLowStockWarning();

    double now() const;
    double saleDate() const;
    void setSaleDateNow();
    QString operatorText() const;

    QWidget* area;
    QWidget* toolbar;
    QFrame* separator;        // 分隔条1
    QLabel* clockCaption;     // 标签18 "当前时间："
    QLabel* clockLabel;       // 标签17
    QTimer* clock;            // 时钟1
    QPushButton* warningButton;  // 按钮1 "显示预警提示"

    QGroupBox* filterGroup;   // 分组框3 "查询筛选条件"
    BoxOverList* filterMode;  // 编辑框10 over 组合框1
    QLineEdit* filterBox;     // 编辑框8 "筛选内容："
    QGroupBox* listGroup;     // 分组框2 "销售列表"
    Grid* salesGrid;          // 高级表格1
    QGroupBox* customerGroup; // 分组框4 "客户选择"
    QLineEdit* customerCategoryBox;  // 编辑框11 "类别："
    QLineEdit* customerBox;          // 编辑框18 "客户："
    BoxOverList* saleMode;           // 编辑框12 over 组合框3 "销售方式："
    QGroupBox* dayTotalGroup;        // 分组框5
    QLineEdit* dayTotalBox;          // 编辑框15 "当天实收金额："
    QGroupBox* paymentGroup;         // 分组框6 "收款方式"
    QRadioButton* cashRadio;         // 单选框1 "现金收款"
    QRadioButton* cardRadio;         // 单选框2 "刷卡付款"
    QRadioButton* creditRadio;       // 单选框3 "欠账"
    QLineEdit* discountBox;          // 编辑框17 "折扣："
    QGroupBox* detailGroup;          // 分组框1 "销售详细"
    QLineEdit* dateBox;              // 编辑框21 "日期："
    QDateTimeEdit* hiddenSaleDate;   // 日期框1
    QLineEdit* codeBox;              // 编辑框1 "销售编码："
    QLineEdit* nameBox;              // 编辑框2 "商品名称："
    QLineEdit* goodsCategoryBox;     // 编辑框9 "类别："
    QLineEdit* modelBox;             // 编辑框3 "规格型号："
    QLineEdit* unitBox;              // 编辑框4 "单位："
    QLineEdit* priceBox;             // 编辑框5 "单价："
    QLineEdit* quantityBox;          // 编辑框6 "数量："
    QLineEdit* amountBox;            // 编辑框7 "应收款："
    QLineEdit* receivedBox;          // 编辑框13 "实收款："
    QLineEdit* changeBox;            // 编辑框14 "找零："
    QLineEdit* settlementCodeBox;    // 编辑框16, hidden
    QLineEdit* receiptCodeBox;       // 编辑框19, hidden
    QGroupBox* warningBox;           // 分组框7 "预警提示！"
    QPlainTextEdit* warningText;     // 编辑框22
    QLabel* warningClose;            // 透明标签1

    SalesTicket ticket;
};
