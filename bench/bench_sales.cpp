// The sales counter over a year of business: 100,000 each of sale lines, receipts, goods (with
// their stock rows) and customers. Every list of the counter against the raw SQLite read of the
// same rows in the same order, both pickers' lists and name searches too, and the counter's work (opening the window, a line posted, changed
// and deleted, five-line settlements in cash and on credit) at 100,000 records against 1,000.
// Each figure is the best of its runs. The counter's work is timed in the thread's CPU time:
// every commit waits for the disk to sync, which makes its wall time the disk's, not the counter's.
#include "BenchPostings.h"
#include "Entries.h"
#include "ShopDocuments.h"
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

using namespace tables;

// Runs the same counter operations on a small and a large shop to see how their cost grows, then
// checks the lists of the large one against plain SQL. counterWork posts, changes, deletes and
// settles through the ledger functions and returns one Work per shop. The operations build on each
// other's rows, so their order and run counts matter. The list reads come after the last posting,
// so the window and the raw query see the same store. Two flags gather mismatched rows and
// postings not done, and decide the exit code.
constexpr int runs = 9;
constexpr int openLines = 5;
// The code comes first because the window's side of the comparison supplies grid column 0 alone.
const QStringList listed = {sales::code,  sales::date,     sales::goodsName, sales::model,   sales::unit,
                            sales::price, sales::quantity, sales::amount,    sales::settled, storedKey};

double best(const std::function<void()>& work)
{
    // Higher than any real time, so the first run replaces it: runs of 12, 9 and 11 return 9.
    double fastest = 1e300;
    for (int run = 0; run < runs; ++run)
        fastest = std::min(fastest, cpuElapsed(work));
    return fastest;
}

// A posting, the best of its runs; allDone turns false when a run was not done.
double bestPosting(bool& allDone, const std::function<ledger::Result()>& posting)
{
    double fastest = 1e300;
    // Each run alters the store, so the callable must find work again every time: nine runs post
    // nine lines or delete nine.
    for (int run = 0; run < runs; ++run)
        timePosting(fastest, allDone, posting);
    return fastest;
}

// count of each, the sale lines (settled, of 997 goods items and 50 customers) and the receipts
// spread over the year before the fake clock's day.
shop::Plan planOf(int count)
{
    // 997 stays below the smaller shop's 1,000 goods, so both sizes spread their sale lines over
    // the same number of items. The last day is left to Plan's default, which main reads back as
    // today.
    return {.goods = count, .customers = count, .saleLines = count, .documents = count, .days = 365,
            .documentGoods = 997, .documentPartners = 50, .stock = 1000000};
}

void fillShop(const shop::Plan& plan)
{
    shop::build(plan);
    shop::addDocuments(ledger::customerReceipt(), plan);
}

// Despite its name, where is the whole tail of the statement: it may be an ORDER BY alone, as for
// sales_all.
QString select(const QString& where) { return selectFrom(sales::table, listed, where); }

// Two of the goods item of this number at 2.5, for the customer 客户1.
ledger::SaleLineEntry line(int goods, double now)
{
    // Goods numbers start at 1 and must not exceed the shop's count. One line comes to 2 × 2.5 =
    // 5, so a ticket of five comes to 25.
    return entries::saleEntry({.quantity = 2,
                               .goodsCode = shop::goodsCode(goods),
                               .price = "2.5",
                               .paymentMode = sales::cashMode,
                               .customerCode = shop::customerCode(1),
                               .customerName = shop::customerName(1),
                               .now = now});
}

ledger::Settlement settlement(ledger::Settlement::Payment payment, double now)
{
    // Against a ticket of 25, the 100 received in cash covers the whole, while the 1 received on
    // credit leaves most of it owing.
    return entries::settlement({.payment = payment,
                                .received = payment == ledger::Settlement::Payment::Cash ? "100" : "1",
                                .customerCode = shop::customerCode(1),
                                .customerName = shop::customerName(1),
                                .now = now});
}

qint64 lastSaleLineId()
{
    // Opens the table afresh on each call, so it sees the line just posted or the one left after a
    // deletion. Callers must make sure that the last line is still an open one.
    StoreTable lines;
    lines.openStoreTable(sales::table);
    lines.moveLast();
    return lines.storedId();
}

// A ticket of five open lines; false when one was not posted.
bool openTicket(const TestWorld& world)
{
    bool posted = true;
    // The posting stands before && posted, so the remaining lines are posted even after one has
    // failed.
    for (int i = 1; i <= openLines; ++i)
        posted = ledger::postSaleLine(line(i, dateTimeValue(world.clock->now()))).done() && posted;
    return posted;
}

struct Work {
    double creation, post, change, remove, cashSettlement, creditSettlement;
};

// The counter's work on a shop of count records.
Work counterWork(const TestWorld& world, int count, bool& allDone)
{
    const double now = dateTimeValue(world.clock->now());
    Work work{};
    // Covers construction and destruction of a window that is not shown. The caller has already
    // opened a ticket, so the store holds five open lines at this point.
    work.creation = best([] { SalesWindow window; });
    // Shared by all the postings below so that each takes the next item: the nine posts use items
    // 2 to 10, the cash tickets 11 to 55 and the credit tickets 56 to 100. The modulo keeps the
    // number within the shop.
    int goods = 0;
    work.post = bestPosting(allDone, [&] { return ledger::postSaleLine(line(++goods % count + 1, now)); });
    // Looking up the last line happens inside the callable, so its cost is part of this figure and
    // of the deletion's. goods is not advanced here, so all nine changes name item 10.
    work.change = bestPosting(allDone, [&] {
        return ledger::changeOpenSaleLine(
            lastSaleLineId(),
            entries::lineChange({.quantity = 1, .goodsCode = shop::goodsCode(goods % count + 1), .price = "3",
                                 .priceField = goods::retailPrice}));
    });
    // Nine deletions from the 5 + 9 open lines leave the five of the opening ticket, so they do
    // not reach the settled lines of the year. More deletions than that would.
    work.remove = bestPosting(allDone, [&] { return ledger::deleteOpenSaleLine(lastSaleLineId()); });
    const auto settleFive = [&](ledger::Settlement::Payment payment) {
        double fastest = 1e300;
        for (int run = 0; run < runs; ++run) {
            // The five lines are posted outside the timing; only the settlement that follows is
            // measured.
            for (int i = 0; i < openLines; ++i)
                allDone = ledger::postSaleLine(line(++goods % count + 1, now)).done() && allDone;
            timePosting(fastest, allDone, [&] { return ledger::settleOpenTicket(settlement(payment, now)); });
        }
        return fastest;
    };
    // The lines the deletions did not take stay on the ticket of the first settlement.
    allDone = ledger::settleOpenTicket(settlement(ledger::Settlement::Payment::Cash, now)).done() && allDone;
    // The ticket is empty by now, so each timed settlement covers exactly five lines. Without the
    // settlement above, the first would cover ten.
    work.cashSettlement = settleFive(ledger::Settlement::Payment::Cash);
    work.creditSettlement = settleFive(ledger::Settlement::Payment::Credit);
    return work;
}

// rawSql holds only what follows the table name and is completed by select; rawValues fill its
// question marks in order.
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
        // The block ends the small shop's world before the large one is set up, so the two do not
        // exist together; only small is carried out of it.
        TestWorld world;
        fillShop(planOf(1000));
        allDone = openTicket(world) && allDone;
        small = counterWork(world, 1000, allDone);
    }
    TestWorld world;
    const shop::Plan plan = planOf(100000);
    fillShop(plan);
    allDone = openTicket(world) && allDone;
    large = counterWork(world, 100000, allDone);
    // counterWork leaves no open line behind, and without a new ticket sales_open_ticket would
    // compare two empty lists.
    allDone = openTicket(world) && allDone;

    SalesWindow window;
    window.resize(1400, 900);
    window.show();
    auto* modes = window.findChild<QComboBox*>("组合框1");
    auto* filter = window.findChild<QLineEdit*>("编辑框8");
    // Emits the signal directly, so the window's handler runs even when the same mode is chosen
    // again, as it is on repeated runs.
    const auto choose = [modes](int mode) { return [modes, mode](SalesWindow&) { modes->activated(mode); }; };
    const auto typing = [modes, filter](int mode, const QString& text) {
        return [=](SalesWindow&) {
            modes->activated(mode);
            filter->setText(text);
        };
    };
    const double today = dayNumber(plan.lastDay);
    // Both end days count: with today at 45000 the range starts at 44971, and the upper bound of
    // 45001, itself excluded, makes it 30 days and lets in any time of day on the last.
    const double rangeStart = today - 29;
    const QString date = quotedName(sales::date);
    // Orders every sales read but sales_30_days, which puts the latest day first. There the CAST
    // drops the time of day, so 45000.25 and 45000.75 fall on one day and keep their stored order.
    const QString byKey = "ORDER BY " + quotedName(storedKey);
    const QString onDays = "WHERE " + date + " >= ? AND " + date + " < ? ";
    // Closes an instr( that the entry opens before the column name.
    const QString containing = ", ?) > 0 ";
    const QList<ListRead> reads = {
        {"sales_all", choose(0), byKey, {}},
        {"sales_today", choose(1), onDays + byKey, {today, today + 1}},
        {"sales_code_search", typing(4, "0001"), "WHERE instr(" + quotedName(sales::code) + containing + byKey,
         {"0001"}},
        {"sales_name_search", typing(5, shop::goodsName(9)),
         "WHERE instr(" + quotedName(sales::goodsName) + containing + byKey, {shop::goodsName(9)}},
        {"sales_customer",
         [](SalesWindow& w) {
             // Name and category go together, as in the joined text the query compares, so
             // customers who share a name in different categories stay apart.
             w.filterListByCustomer({"", shop::customerName(7), shop::customerCategory(7), "", "", false});
         },
         "WHERE " + quotedName(sales::customerCategory) + " || '：' || " + quotedName(sales::customerName) + " = ? "
             + byKey,
         {shop::identity(7)}},
        {"sales_category",
         [](SalesWindow& w) {
             w.setCategoryFilterText(shop::category(3));
             w.loadListByCategory();
         },
         "WHERE " + quotedName(sales::category) + " = ? " + byKey, {shop::category(3)}},
        {"sales_30_days", [=](SalesWindow& w) { w.listDateRange(rangeStart, today); },
         onDays + "ORDER BY CAST(" + date + " AS INTEGER) DESC, " + quotedName(storedKey), {rangeStart, today + 1}},
        {"sales_open_ticket",
         [](SalesWindow& w) {
             // This list is reached by a mouse press on the box. sendEvent delivers it before
             // returning, so the event can live on the stack and the list is there when show ends.
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
             QApplication::sendEvent(w.findChild<QLineEdit*>("编辑框13"), &press);
         },
         "WHERE " + quotedName(sales::settled) + " = ? " + byKey, {sales::open}},
    };
    const RawStore raw;
    for (const ListRead& read : reads)
        sameRows = compareList(read.name, runs, [&] { read.show(window); },
                               [&] { return ui::gridColumn(window.grid(), 0); }, raw, select(read.rawSql),
                               read.rawValues).sameRows && sameRows;

    // Both pickers over 100,000 records, opened from the counter: the whole list and a name search.
    const QStringList goodsListed = {goods::goodsCode, goods::goodsName, goods::category,
                                     goods::model,     goods::unit,      goods::retailPrice};
    const QStringList customersListed = {customers::code, customers::customerName, customers::category,
                                         customers::contact, customers::phone};
    GoodsPicker goodsPicker;
    CustomerPicker customerPicker;
    // Unlike ListRead, these entries carry the complete statement, since goods and customers come
    // from different tables.
    const struct {
        const char* name;
        Picker* picker;
        std::function<void()> show;
        QString rawSql;
        QVariantList rawValues;
    } pickerReads[] = {
        {"goods_picker_all", &goodsPicker, [&] { goodsPicker.loadGoodsPicker(); },
         selectFrom(goods::table, goodsListed, byKey), {}},
        {"goods_picker_name_search", &goodsPicker,
         [&] {
             // Mode numbers belong to each picker: the name is mode 3 here and mode 2 in the
             // customer picker.
             goodsPicker.chooseSearchMode(3);
             goodsPicker.filterBox()->setText(shop::goodsName(9));
         },
         selectFrom(goods::table, goodsListed, "WHERE instr(" + quotedName(goods::goodsName) + containing + byKey),
         {shop::goodsName(9)}},
        {"customer_picker_all", &customerPicker, [&] { customerPicker.loadCustomerPicker(); },
         selectFrom(customers::table, customersListed, byKey), {}},
        {"customer_picker_name_search", &customerPicker,
         [&] {
             customerPicker.chooseSearchMode(2);
             customerPicker.filterBox()->setText(shop::customerName(9));
         },
         selectFrom(customers::table, customersListed,
                    "WHERE instr(" + quotedName(customers::customerName) + containing + byKey),
         {shop::customerName(9)}},
    };
    for (const auto& read : pickerReads) {
        // Reads the codes from the model rather than the view, so rows scrolled out of sight are
        // compared too.
        const auto pickerCodes = [&read] {
            const QAbstractItemModel* model = read.picker->list()->model();
            QStringList codes;
            for (int row = 0; row < model->rowCount(); ++row)
                codes << model->index(row, 0).data().toString();
            return codes;
        };
        // The comparison stands before && sameRows, so a mismatch in one list does not keep the
        // later ones from being run.
        sameRows = compareList(read.name, runs, read.show, pickerCodes, raw, read.rawSql,
                               read.rawValues).sameRows && sameRows;
    }

    printScalings({
        {"sales_window_creation", small.creation, large.creation},
        {"post_sale_line", small.post, large.post},
        {"change_open_sale_line", small.change, large.change},
        {"delete_open_sale_line", small.remove, large.remove},
        {"settle_five_lines_cash", small.cashSettlement, large.cashSettlement},
        {"settle_five_lines_credit", small.creditSettlement, large.creditSettlement},
    });
    // Comes after the figures are printed, so they appear even when a list differed or a posting
    // was not done.
    return benchOutcome(sameRows, allDone);
}
