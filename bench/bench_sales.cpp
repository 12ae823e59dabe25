// The sales counter over a year of business: 100,000 each of sale lines, receipts, goods (with
// their stock rows) and customers. Every list of the counter against the raw SQLite read of the
// same rows in the same order, both pickers' lists and name searches too, and the counter's work (opening the window, a line posted, changed
// and deleted, five-line settlements in cash and on credit) at 100,000 records against 1,000.
// Each figure is the best of its runs. The counter's work is timed in the thread's CPU time:
// every commit waits for the disk to sync, which makes its wall time the disk's, not the counter's.
#include "BenchFigures.h"
#include "TestSupport.h"
#include "ledger/SalesPostings.h"
#include "masterdata/CustomerPicker.h"
#include "masterdata/GoodsPicker.h"
#include "platform/Grid.h"
#include "sales/SalesWindow.h"
#include "store/Dates.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeView>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int runs = 9;
constexpr int openLines = 5;
const QDate lastDay(2026, 12, 21);  // the fake clock's day
const QStringList listed = {"编码", "日期", "商品名称", "规格型号", "单位", "销售单价", "数量", "应收款", "结算", "id"};

double best(const std::function<void()>& work)
{
    double fastest = 1e300;
    for (int run = 0; run < runs; ++run)
        fastest = std::min(fastest, cpuElapsed(work));
    return fastest;
}

// A posting, the best of its runs; allDone turns false when a run was not done.
double bestPosting(bool& allDone, const std::function<ledger::Result()>& posting)
{
    double fastest = 1e300;
    for (int run = 0; run < runs; ++run)
        timePosting(fastest, allDone, posting);
    return fastest;
}

QString goodsCode(int i) { return QString("SPMC%1").arg(i, 6, 10, QChar('0')); }

// count of each, the sale lines and receipts spread over the year before lastDay, all settled.
void fillShop(int count)
{
    const double first = dayNumber(lastDay) - 364;
    store::transact([&] {
        StoreTable goods, stock, customers, sales, receipts;
        goods.openStoreTable("商品资料表");
        stock.openStoreTable("仓库资料表");
        customers.openStoreTable("客户资料表");
        sales.openStoreTable("销售表");
        receipts.openStoreTable("增加收款表");
        for (int i = 0; i < count; ++i) {
            const double day = first + (i * 365LL) / count;
            goods.addNew();
            goods.writeText("商品编码", goodsCode(i));
            goods.writeText("商品名称", QString("商品%1").arg(i));
            goods.writeText("类别", QString("类别%1").arg(i % 20));
            goods.writeText("零售单价", QString::number(i % 90 + 1) + ".5");
            goods.writeText("批发单价", QString::number(i % 90 + 1));
            goods.update();
            stock.addNew();
            stock.writeText("商品编码", goodsCode(i));
            stock.writeText("商品名称", QString("商品%1").arg(i));
            stock.writeInteger("库存数量", 1000000);
            stock.writeInteger("最低库存", i % 1000 == 0 ? 2000000 : 0);
            stock.update();
            customers.addNew();
            customers.writeText("编码", QString("KH%1").arg(i, 6, 10, QChar('0')));
            customers.writeText("类别", "零售");
            customers.writeText("客户名称", QString("客户%1").arg(i));
            customers.writeText("应收款", "0");
            customers.update();
            sales.addNew();
            sales.writeText("编码", QString("XS%1").arg(i, 8, 10, QChar('0')));
            sales.writeText("商品编码", goodsCode(i % 997));
            sales.writeText("客户编码", QString("KH%1").arg(i % 50, 6, 10, QChar('0')));
            sales.writeDateTime("日期", day);
            sales.writeText("商品名称", QString("商品%1").arg(i % 997));
            sales.writeText("类别", QString("类别%1").arg(i % 20));
            sales.writeText("规格型号", "标准");
            sales.writeText("单位", "个");
            sales.writeText("销售单价", "2.5");
            sales.writeInteger("数量", i % 7 + 1);
            sales.writeText("应收款", QString::number((i % 7 + 1) * 2.5));
            sales.writeText("客户类别", "零售");
            sales.writeText("客户名称", QString("客户%1").arg(i % 50));
            sales.writeText("结算", "已结算");
            sales.writeText("结算编码", QString("JS%1").arg(i / 5, 8, 10, QChar('0')));
            sales.update();
            receipts.addNew();
            receipts.writeText("编码", QString("SK%1").arg(i, 8, 10, QChar('0')));
            receipts.writeText("结算编码", QString("JS%1").arg(i, 8, 10, QChar('0')));
            receipts.writeDateTime("日期", day);
            receipts.writeText("实收款", "12.5");
            receipts.update();
        }
    });
}

QString select(const QString& where) { return "SELECT " + columnList(listed) + " FROM \"销售表\" " + where; }

ledger::SaleLineEntry line(int goods, double now)
{
    return {{}, goodsCode(goods), "KH000001", datePart(now), "商品", "类别1", "标准", "个", "2.5", 2, "现金收款",
            "零售", "客户1", "", "用户名：  管理员", now};
}

ledger::Settlement settlement(ledger::Settlement::Payment payment, double now)
{
    return {payment, payment == ledger::Settlement::Payment::Cash ? "100" : "1", {}, "KH000001", "零售", "客户1", "",
            datePart(now), "用户名：  管理员", now};
}

qint64 lastSaleLineId()
{
    StoreTable sales;
    sales.openStoreTable("销售表");
    sales.moveLast();
    return sales.readText("id").toLongLong();
}

struct Work {
    double creation, post, change, remove, cashSettlement, creditSettlement;
};

// The counter's work on a shop of count records.
Work counterWork(const TestWorld& world, int count, bool& allDone)
{
    const double now = dateTimeValue(world.clock->now());
    Work work{};
    work.creation = best([] { SalesWindow window; });
    int goods = 0;
    work.post = bestPosting(allDone, [&] { return ledger::postSaleLine(line(++goods % count, now)); });
    work.change = bestPosting(allDone, [&] { return ledger::changeOpenSaleLine(lastSaleLineId(), {goodsCode(goods), "3", "零售单价", 1, "", "", "现金收款", "零售", "客户1", "用户名：  管理员"}); });
    work.remove = bestPosting(allDone, [&] { return ledger::deleteOpenSaleLine(lastSaleLineId()); });
    const auto settleFive = [&](ledger::Settlement::Payment payment) {
        double fastest = 1e300;
        for (int run = 0; run < runs; ++run) {
            for (int i = 0; i < openLines; ++i)
                allDone = ledger::postSaleLine(line(++goods % count, now)).done() && allDone;
            timePosting(fastest, allDone, [&] { return ledger::settleOpenTicket(settlement(payment, now)); });
        }
        return fastest;
    };
    // The lines the deletions did not take stay on the ticket of the first settlement.
    allDone = ledger::settleOpenTicket(settlement(ledger::Settlement::Payment::Cash, now)).done() && allDone;
    work.cashSettlement = settleFive(ledger::Settlement::Payment::Cash);
    work.creditSettlement = settleFive(ledger::Settlement::Payment::Credit);
    return work;
}

struct ListRead {
    const char* name;
    std::function<void(SalesWindow&)> show;
    QString rawSql;
    QVariantList rawValues;
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bool sameRows = true, allDone = true;
    Work small{}, large{};
    {
        TestWorld world;
        fillShop(1000);
        small = counterWork(world, 1000, allDone);
    }
    TestWorld world;
    fillShop(100000);
    for (int i = 0; i < openLines; ++i)
        allDone = ledger::postSaleLine(line(i, dateTimeValue(world.clock->now()))).done() && allDone;
    large = counterWork(world, 100000, allDone);
    for (int i = 0; i < openLines; ++i)
        allDone = ledger::postSaleLine(line(i, dateTimeValue(world.clock->now()))).done() && allDone;

    SalesWindow window;
    window.resize(1400, 900);
    window.show();
    auto* modes = window.findChild<QComboBox*>("组合框1");
    auto* filter = window.findChild<QLineEdit*>("编辑框8");
    const auto choose = [modes](int mode) { return [modes, mode](SalesWindow&) { modes->activated(mode); }; };
    const auto typing = [modes, filter](int mode, const QString& text) {
        return [=](SalesWindow&) {
            modes->activated(mode);
            filter->setText(text);
        };
    };
    const double today = dayNumber(lastDay);
    const double rangeStart = today - 29;
    const QList<ListRead> reads = {
        {"sales_all", choose(0), "ORDER BY id", {}},
        {"sales_today", choose(1), "WHERE \"日期\" >= ? AND \"日期\" < ? ORDER BY id", {today, today + 1}},
        {"sales_code_search", typing(4, "0001"), "WHERE instr(\"编码\", ?) > 0 ORDER BY id", {"0001"}},
        {"sales_name_search", typing(5, "商品9"), "WHERE instr(\"商品名称\", ?) > 0 ORDER BY id", {"商品9"}},
        {"sales_customer", [](SalesWindow& w) { w.filterListByCustomer({"", "客户7", "零售", "", "", false}); },
         "WHERE \"客户类别\" || '：' || \"客户名称\" = ? ORDER BY id", {"零售：客户7"}},
        {"sales_category",
         [](SalesWindow& w) {
             w.setCategoryFilterText("类别3");
             w.loadListByCategory();
         },
         "WHERE \"类别\" = ? ORDER BY id", {"类别3"}},
        {"sales_30_days", [=](SalesWindow& w) { w.listDateRange(rangeStart, today); },
         "WHERE \"日期\" >= ? AND \"日期\" < ? ORDER BY CAST(\"日期\" AS INTEGER) DESC, id", {rangeStart, today + 1}},
        {"sales_open_ticket",
         [](SalesWindow& w) {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
             QApplication::sendEvent(w.findChild<QLineEdit*>("编辑框13"), &press);
         },
         "WHERE \"结算\" = '未结算' ORDER BY id", {}},
    };
    const RawStore raw;
    for (const ListRead& read : reads)
        sameRows = compareList(read.name, runs, [&] { read.show(window); },
                               [&] { return ui::gridColumn(window.grid(), 0); }, raw, select(read.rawSql),
                               read.rawValues).sameRows && sameRows;

    // Both pickers over 100,000 records, opened from the counter: the whole list and a name search.
    GoodsPicker goodsPicker;
    CustomerPicker customerPicker;
    const struct {
        const char* name;
        Picker* picker;
        std::function<void()> show;
        QString rawSql;
        QVariantList rawValues;
    } pickerReads[] = {
        {"goods_picker_all", &goodsPicker, [&] { goodsPicker.loadGoodsPicker(); },
         "SELECT \"商品编码\", \"商品名称\", \"类别\", \"规格型号\", \"单位\", \"零售单价\" FROM \"商品资料表\" ORDER BY id", {}},
        {"goods_picker_name_search", &goodsPicker,
         [&] {
             goodsPicker.chooseSearchMode(3);
             goodsPicker.filterBox()->setText("商品9");
         },
         "SELECT \"商品编码\", \"商品名称\", \"类别\", \"规格型号\", \"单位\", \"零售单价\" FROM \"商品资料表\" "
         "WHERE instr(\"商品名称\", ?) > 0 ORDER BY id",
         {"商品9"}},
        {"customer_picker_all", &customerPicker, [&] { customerPicker.loadCustomerPicker(); },
         "SELECT \"编码\", \"客户名称\", \"类别\", \"联系人\", \"电话\" FROM \"客户资料表\" ORDER BY id", {}},
        {"customer_picker_name_search", &customerPicker,
         [&] {
             customerPicker.chooseSearchMode(2);
             customerPicker.filterBox()->setText("客户9");
         },
         "SELECT \"编码\", \"客户名称\", \"类别\", \"联系人\", \"电话\" FROM \"客户资料表\" "
         "WHERE instr(\"客户名称\", ?) > 0 ORDER BY id",
         {"客户9"}},
    };
    for (const auto& read : pickerReads) {
        const auto pickerCodes = [&read] {
            const QAbstractItemModel* model = read.picker->list()->model();
            QStringList codes;
            for (int row = 0; row < model->rowCount(); ++row)
                codes << model->index(row, 0).data().toString();
            return codes;
        };
        sameRows = compareList(read.name, runs, read.show, pickerCodes, raw, read.rawSql, read.rawValues).sameRows && sameRows;
    }

    printScalings({
        {"sales_window_creation", small.creation, large.creation},
        {"post_sale_line", small.post, large.post},
        {"change_open_sale_line", small.change, large.change},
        {"delete_open_sale_line", small.remove, large.remove},
        {"settle_five_lines_cash", small.cashSettlement, large.cashSettlement},
        {"settle_five_lines_credit", small.creditSettlement, large.creditSettlement},
    });
    return benchOutcome(sameRows, allDone);
}
