/*
 * Seeds the tables directly, then works a SalesWindow through its own buttons and reads the stored
 * result back. The add functions write rows through addRecord without passing through the window,
 * so a test can begin from any stored state. pickGoods and sell then go through the window,
 * answering the goods picker by a handler placed in the TestWorld. stockOf and cashTotals read
 * what the tables hold afterwards. Dates count from one fixed day, and the globals cleared by
 * startRun are shared by all tests in the process.
 */
#pragma once
// The sales counter over a small shop: goods with stock rows, customers, sale lines and receipts
// stored as the other windows store them, and the counter driven as a cashier drives it.
#include "TestSupport.h"
#include "forms/Picker.h"
#include "forms/PickerTargets.h"
#include "platform/Grid.h"
#include "sales/SalesGlobals.h"
#include "sales/SalesWindow.h"
#include "store/Dates.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeView>
#include <QRadioButton>
#include <QtTest>

namespace sales {

using namespace records;

// The fake clock's day, 2026-12-21, and the days around it.
inline double day(int offset = 0) { return dayNumber(QDate(2026, 12, 21).addDays(offset)); }
// QString::number keeps six significant digits by default, so a whole day number of up to six
// digits comes out in full.
inline QString dayText(int offset = 0) { return QString::number(day(offset)); }

// A goods item with its stock row.
inline void addGoods(const QString& code, const QString& name, const QString& retail, const QString& wholesale,
                     int inStock, int minimum = 0, const QString& category = "工具")
{
    namespace goods = tables::goods;
    namespace stock = tables::stock;
    addRecord(goods::table, {{goods::goodsCode, code}, {goods::goodsName, name}, {goods::model, "标准"},
                             {goods::unit, "个"}, {goods::purchasePrice, "1"}, {goods::retailPrice, retail},
                             {goods::wholesalePrice, wholesale}, {goods::category, category}});
    // Code, name and category are repeated from the goods row, so the two rows agree. The stock
    // row is written even when inStock is 0.
    addRecord(stock::table, {{stock::goodsCode, code}, {stock::goodsName, name}, {stock::category, category},
                             {stock::quantity, QString::number(inStock)},
                             {stock::minimumStock, QString::number(minimum)}});
}

inline void addCustomer(const QString& code, const QString& category, const QString& name, bool noCredit = false,
                        const QString& receivable = "0")
{
    namespace customers = tables::customers;
    // mayOwe holds "1" when noCredit is true and "0" otherwise, the reverse of what the column's
    // name suggests.
    addRecord(customers::table, {{customers::code, code}, {customers::category, category},
                                 {customers::customerName, name}, {customers::contact, name + "的联系人"},
                                 {customers::receivable, receivable}, {customers::mayOwe, noCredit ? "1" : "0"}});
}

// The defaults describe an open cash line of today for 张三. quantity has no default, so a plain
// "Line line;" leaves it indeterminate; set it or use braces.
struct Line {
    QString code, goodsCode, name;
    int quantity;
    QString amount;
    QString settled = tables::sales::open;
    int dayOffset = 0;
    QString payment = tables::sales::cashMode;
    QString customerCode = "KH001", customerCategory = "零售", customerName = "张三";
    QString goodsCategory = "工具";
};

inline void addLine(const Line& line)
{
    namespace lines = tables::sales;
    // The amount is stored as given and not worked out: the price is "1" on each line, so quantity
    // 2 with amount "25" is stored just so. Stock and cash rows are not touched.
    addRecord(lines::table, {{lines::code, line.code},
                             {lines::goodsCode, line.goodsCode},
                             {lines::customerCode, line.customerCode},
                             {lines::date, dayText(line.dayOffset)},
                             {lines::goodsName, line.name},
                             {lines::category, line.goodsCategory},
                             {lines::model, "标准"},
                             {lines::unit, "个"},
                             {lines::price, "1"},
                             {lines::quantity, QString::number(line.quantity)},
                             {lines::amount, line.amount},
                             {lines::paymentMode, line.payment},
                             {lines::customerCategory, line.customerCategory},
                             {lines::customerName, line.customerName},
                             {lines::contact, line.customerName + "的联系人"},
                             {lines::settled, line.settled},
                             {lines::settlementCode, line.settled == lines::open ? "JS" : "JS2612201"},
                             {lines::operatorName, "用户名：  前一班"}});
}

// Without a settlementCode the receipt is stored with an empty one, tied to no settlement.
inline void addReceipt(const QString& code, const QString& received, int dayOffset = 0,
                       const QString& settlementCode = {})
{
    namespace receipts = tables::receipts;
    addRecord(receipts::table, {{receipts::code, code}, {receipts::settlementCode, settlementCode},
                                {receipts::date, dayText(dayOffset)}, {receipts::item, receipts::customerItem},
                                {receipts::received, received}});
}

inline QString text(QWidget* window, const char* box) { return ui::box(window, box)->text(); }
inline void type(QWidget* window, const char* box, const QString& text) { ui::box(window, box)->setText(text); }
inline QRadioButton* radio(QWidget* window, const char* name) { return ui::child<QRadioButton>(window, name); }

// Chooses a row in a picker by its first cell and presses "选中".
inline std::function<int(QDialog*)> choosingRow(const QString& firstCell)
{
    // The text is captured by value because the handler runs later, when the dialog opens. The
    // cast is unchecked, so the handler must only meet a Picker.
    return [firstCell](QDialog* dialog) {
        auto* picker = static_cast<Picker*>(dialog);
        const QAbstractItemModel* model = picker->list()->model();
        // There is no early exit: with duplicate first cells the last match stays current. With no
        // match the picker's current row is left as it was, and the button is still clicked.
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == firstCell)
                picker->list()->setCurrentIndex(model->index(row, 0));
        picker->chooseButton()->click();
        // Read after the click, so it reports how the click closed the dialog.
        return dialog->result();
    };
}

// The goods button, and the goods chosen in the goods picker.
inline void pickGoods(TestWorld& world, SalesWindow& window, const QString& code)
{
    // The handler must be in place before the press that opens the picker. It is emptied
    // afterwards so that a later dialog is not answered with this choice.
    world.modal->handler = choosingRow(code);
    ui::press(&window, "超级按钮8");
    world.modal->handler = {};
}

inline void sell(TestWorld& world, SalesWindow& window, const QString& goodsCode, const QString& quantity)
{
    // The quantity is typed after the pick, so choosing the goods cannot overwrite it. Nothing is
    // checked here; the caller looks at the outcome.
    pickGoods(world, window, goodsCode);
    type(&window, "编辑框6", quantity);
    ui::press(&window, "超级按钮1");
}

inline Fields stockOf(const QString& goodsCode)
{
    namespace stock = tables::stock;
    // Only the quantity is fetched, so a test needing another stock column must add it to this
    // list.
    return storedRecord(stock::table, equalsCondition(stock::goodsCode, goodsCode), {stock::quantity});
}
inline QString stockQuantity(const QString& goodsCode) { return stockOf(goodsCode).value(tables::stock::quantity); }

inline Fields cashTotals()
{
    namespace cash = tables::cash;
    // The empty condition singles out no row, which suits a table with one row of totals.
    return storedRecord(cash::table, {}, {cash::discount, cash::account});
}

// Globals keep their values for the whole run; a test that starts a run afresh clears them.
inline void startRun()
{
    // Only these globals are reset; stored rows and open windows are left alone. A further global
    // that carries over between sales has to be cleared here too, or one test's value reaches the
    // next.
    saleGoodsCode.clear();
    saleCustomerCode.clear();
    saleCustomerContact.clear();
    saleCustomerNoCredit = false;
    salePaymentMode.clear();
}

} // namespace sales
