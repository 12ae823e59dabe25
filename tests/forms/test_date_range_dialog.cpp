#include "TestSupport.h"
#include "forms/DateRangeDialog.h"
#include "forms/PickerTargets.h"
#include "platform/WindowRegistry.h"
#include "store/Dates.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QDateTimeEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace tables;

namespace {

// A document window as the dialog sees it, registered under its class name: its list is the
// purchase receipts of the range, read as a document window reads them.
class StandIn : public QWidget, public DateRangeTarget {
public:
    explicit StandIn(const QString& name)
    {
        // The name is needed twice: the registry lists the window by it, and the tests pick the
        // opener and the served window by objectName().
        setObjectName(name);
        windowRegistry::add(this, name);
    }
    // Otherwise the registry would keep a destroyed window and a later test could be served by it.
    ~StandIn() override { windowRegistry::remove(this); }

    // Adds to ranges on every call but replaces codes, so a window listed twice shows in ranges.
    // Both days are included in full: with 19 December as the last day, a receipt of 18:00 on that
    // day is listed.
    void listDateRange(double firstDay, double lastDay) override
    {
        ranges << QString("%1 to %2").arg(dateText(firstDay), dateText(lastDay));
        StoreTable purchases;
        QVERIFY(purchases.openStoreTable(purchases::table));
        codes.clear();
        for (const QStringList& row : purchases.readFilteredRows(
                 {purchases::code}, RowFilter().onDays(firstDay, lastDay).inOrder(RowOrder::LatestDayFirst)))
            codes << row.first();
    }
    void setDateRangeText(const QString& text) override { filterText = text; }

    QStringList ranges;  // every range listed
    QStringList codes;   // the list as shown
    // A text the dialog does not write; finding it unchanged shows that setDateRangeText() was not
    // called.
    QString filterText = "筛选前";
};

// Registers the windows in the order of the names. They are held by pointer because a QWidget
// cannot be moved, and the registry needs each to stay at its address while the vector grows.
std::vector<std::unique_ptr<StandIn>> load(const QStringList& names)
{
    std::vector<std::unique_ptr<StandIn>> loaded;
    for (const QString& name : names)
        loaded.push_back(std::make_unique<StandIn>(name));
    return loaded;
}

void addPurchase(const QString& code, const QDateTime& day)
{
    StoreTable purchases;
    QVERIFY(purchases.openStoreTable(purchases::table));
    purchases.addNew();
    purchases.writeText(purchases::code, code);
    purchases.writeDateTime(purchases::date, dateTimeValue(day));
    QVERIFY(purchases.update());
}

// Built around the range 19 November to 19 December 2025: the receipts of 18 November and 20
// December lie one day outside it. They are stored out of day order, with JH25111902 after a
// December receipt, so that sorting by day shows.
void addSamplePurchases()
{
    addPurchase("JH25111801", QDateTime(QDate(2025, 11, 18), QTime()));
    addPurchase("JH25111901", QDateTime(QDate(2025, 11, 19), QTime()));
    addPurchase("JH2512101", QDateTime(QDate(2025, 12, 1), QTime(15, 30)));
    addPurchase("JH25111902", QDateTime(QDate(2025, 11, 19), QTime()));
    addPurchase("JH25121901", QDateTime(QDate(2025, 12, 19), QTime(18, 0)));
    addPurchase("JH25122001", QDateTime(QDate(2025, 12, 20), QTime()));
}

QDateTimeEdit* startBox(DateRangeDialog& dialog) { return ui::child<QDateTimeEdit>(&dialog, "日期框1"); }
QDateTimeEdit* endBox(DateRangeDialog& dialog) { return ui::child<QDateTimeEdit>(&dialog, "日期框2"); }

// An unfinished dialog has result 0, the same as Rejected, so this becomes true only once the
// dialog was accepted.
bool closed(const QDialog& dialog) { return dialog.result() == QDialog::Accepted; }

// The time of day matters: the dialog keeps it in the start date, which opens at 9:30 a month
// earlier.
const QDateTime morning(QDate(2025, 12, 19), QTime(9, 30));

} // namespace

class DateRangeDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheLastMonthAndListsItLatestDayFirst()
    {
        TestWorld world;
        world.clock->current = morning;
        addSamplePurchases();
        const auto windows = load({"PurchaseWindow"});
        DateRangeDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("筛选日期"));
        QCOMPARE(dialog.y(), 50);
        QCOMPARE(dialog.focusWidget(), ui::child<QPushButton>(&dialog, "按钮1"));
        QCOMPARE(startBox(dialog)->dateTime(), QDateTime(QDate(2025, 11, 19), QTime(9, 30)));
        QCOMPARE(endBox(dialog)->dateTime(), morning);

        ui::press(&dialog, "按钮1");
        QVERIFY(closed(dialog));
        QCOMPARE(world.messages->texts(), QStringList());
        QCOMPARE(windows[0]->ranges, QStringList({"2025-11-19 to 2025-12-19"}));
        // The difference between the two dates, not the number of days listed: 11 days to the end
        // of November and 19 in December.
        QCOMPARE(filterDayCount, 30);
        // A time of day counts to its date; within a day, stored order.
        QCOMPARE(windows[0]->codes, QStringList({"JH25121901", "JH2512101", "JH25111901", "JH25111902"}));
        QCOMPARE(windows[0]->filterText, QString("2025-11-19 2025-12-19"));
    }

    void aStartEqualToTheEndListsThatDay()
    {
        TestWorld world;
        world.clock->current = morning;
        addSamplePurchases();
        const auto windows = load({"SalesWindow"});
        DateRangeDialog dialog;
        startBox(dialog)->setDate(QDate(2025, 11, 19));
        // The end may equal the start; no message is expected for it.
        endBox(dialog)->setDate(QDate(2025, 11, 19));
        QCOMPARE(world.messages->texts(), QStringList());
        ui::press(&dialog, "按钮1");
        // The difference is 0, yet the day itself is listed with both its receipts.
        QCOMPARE(filterDayCount, 0);
        QCOMPARE(windows[0]->codes, QStringList({"JH25111901", "JH25111902"}));
        QCOMPARE(windows[0]->filterText, QString("2025-11-19 2025-11-19"));
    }

    void eachCheckRefusesOnceAndPutsItsDateBack_data()
    {
        QTest::addColumn<bool>("changeEnd");
        QTest::addColumn<QDate>("chosen");
        QTest::addColumn<QString>("message");
        // This column and the next hold what the two boxes show after the check, time of day
        // included.
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");

        const QDateTime monthBefore(QDate(2025, 11, 19), QTime(9, 30));
        // 20 December is past the clock's 19 December 9:30, so the end goes back to the current
        // time.
        QTest::newRow("end after now") << true << QDate(2025, 12, 20) << "终止日期不能大于当前日期" << monthBefore << morning;
        QTest::newRow("end before start") << true << QDate(2025, 11, 18) << "终止日期不能小于开始日期" << monthBefore
                                          << morning;
        // Accepted. setDate() leaves the time at 9:30, so the end becomes equal to the start to
        // the minute.
        QTest::newRow("end on start") << true << QDate(2025, 11, 19) << "" << monthBefore << monthBefore;
        QTest::newRow("start after end") << false << QDate(2025, 12, 20) << "开始日期不能大于终止日期" << monthBefore
                                         << morning;
        // There is no lower limit: a start almost 22 months before the end is taken as it is.
        QTest::newRow("start earlier") << false << QDate(2024, 2, 29) << ""
                                       << QDateTime(QDate(2024, 2, 29), QTime(9, 30)) << morning;
    }
    void eachCheckRefusesOnceAndPutsItsDateBack()
    {
        QFETCH(bool, changeEnd);
        QFETCH(QDate, chosen);
        QFETCH(QString, message);
        TestWorld world;
        world.clock->current = morning;
        DateRangeDialog dialog;
        (changeEnd ? endBox(dialog) : startBox(dialog))->setDate(chosen);
        // setDate() alone sets off the check, with no button pressed. Putting a date back changes
        // the box again, and that must not bring a second message.
        QCOMPARE(world.messages->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QTEST(startBox(dialog)->dateTime(), "start");
        QTEST(endBox(dialog)->dateTime(), "end");
    }

    void aStartAfterAnEarlierEndGoesBackAMonthFromIt()
    {
        TestWorld world;
        world.clock->current = morning;
        DateRangeDialog dialog;
        // Moves the end away from today, so that a month before the end and the start shown at
        // first are different dates.
        endBox(dialog)->setDate(QDate(2025, 12, 1));
        startBox(dialog)->setDate(QDate(2025, 12, 5));
        QCOMPARE(world.messages->texts(), QStringList({"开始日期不能大于终止日期"}));
        // The refused start of 5 December becomes 1 November, a month before the end of 1
        // December. It does not return to 19 November, where it stood before.
        QCOMPARE(startBox(dialog)->dateTime(), QDateTime(QDate(2025, 11, 1), QTime(9, 30)));
    }

    void aMonthBeforeADayTheMonthLacksIsItsLastDay_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("start");
        // February 2025 has no 31st, so the start is its last day, the 28th. The 15 January row
        // needs no such step but crosses into the year before.
        QTest::newRow("31 March") << QDate(2025, 3, 31) << QDate(2025, 2, 28);
        QTest::newRow("31 March of a leap year") << QDate(2024, 3, 31) << QDate(2024, 2, 29);
        QTest::newRow("31 December") << QDate(2025, 12, 31) << QDate(2025, 11, 30);
        QTest::newRow("15 January") << QDate(2026, 1, 15) << QDate(2025, 12, 15);
    }
    void aMonthBeforeADayTheMonthLacksIsItsLastDay()
    {
        QFETCH(QDate, today);
        TestWorld world;
        world.clock->current = QDateTime(today, QTime(8, 0));
        DateRangeDialog dialog;
        QTEST(startBox(dialog)->date(), "start");
    }

    void theEndDayIsListedWhateverTheTimesOfDay()
    {
        TestWorld world;
        world.clock->current = QDateTime(QDate(2025, 12, 19), QTime(23, 59, 30));
        addSamplePurchases();
        const auto windows = load({"PurchaseWindow"});
        DateRangeDialog dialog;
        // After midnight the end goes to the 20th, its time now earlier than the start's.
        world.clock->current = QDateTime(QDate(2025, 12, 20), QTime(0, 0, 10));
        // Only the date is set, so the end keeps its time and becomes 20 December 23:59:30. That
        // is later than the clock's 00:00:10 on the same day, so it is refused and put back to the
        // current time, which is still on the 20th.
        endBox(dialog)->setDate(QDate(2025, 12, 20));
        QCOMPARE(world.messages->texts(), QStringList({"终止日期不能大于当前日期"}));
        ui::press(&dialog, "按钮1");
        QCOMPARE(windows[0]->ranges, QStringList({"2025-11-19 to 2025-12-20"}));
        // This receipt is stored at midnight of the 20th and comes first, as the latest day: the
        // end day is listed though the end is only ten seconds into it.
        QCOMPARE(windows[0]->codes.first(), QString("JH25122001"));
        QCOMPARE(windows[0]->filterText, QString("2025-11-19 2025-12-20"));
    }

    void servesItsOpenerOrTheFirstLoaded_data()
    {
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("opener");  // the loaded window it is opened from; none: ""
        QTest::addColumn<QString>("served");
        // The sales window is loaded first and still not chosen: without an opener a fixed order
        // decides, not the order of loading.
        QTest::newRow("purchase before sales") << QStringList{"SalesWindow", "PurchaseWindow"} << ""
                                               << "PurchaseWindow";
        // The receipt window was loaded first but is passed over for the supplier return.
        QTest::newRow("supplier return") << QStringList{"CustomerReceiptWindow", "SupplierReturnWindow"} << ""
                                         << "SupplierReturnWindow";
        QTest::newRow("sales before customer return") << QStringList{"CustomerReturnWindow", "SalesWindow"} << ""
                                                      << "SalesWindow";
        QTest::newRow("customer return") << QStringList{"SupplierPaymentWindow", "CustomerReturnWindow"} << ""
                                         << "CustomerReturnWindow";
        // Here the payment window is the opener and is served; in the row before, where it is not,
        // the customer return is chosen.
        QTest::newRow("payment") << QStringList{"CustomerReceiptWindow", "SupplierPaymentWindow"}
                                 << "SupplierPaymentWindow" << "SupplierPaymentWindow";
        QTest::newRow("receipt") << QStringList{"CustomerReceiptWindow", "GoodsWindow"} << "CustomerReceiptWindow"
                                 << "CustomerReceiptWindow";
        // The tray embeds the counter beside another window: each serves the window it was opened from.
        QTest::newRow("opened from the counter beside purchases") << QStringList{"PurchaseWindow", "SalesWindow"}
                                                                  << "SalesWindow" << "SalesWindow";
        QTest::newRow("opened from receipts beside the counter")
            << QStringList{"SalesWindow", "CustomerReceiptWindow"} << "CustomerReceiptWindow"
            << "CustomerReceiptWindow";
        QTest::newRow("opened from a window it does not serve") << QStringList{"GoodsWindow", "CustomerReturnWindow"}
                                                                << "GoodsWindow" << "CustomerReturnWindow";
        QTest::newRow("none of them") << QStringList{"GoodsWindow", "StockWindow"} << "StockWindow" << "";
    }
    void servesItsOpenerOrTheFirstLoaded()
    {
        QFETCH(QStringList, loaded);
        QFETCH(QString, opener);
        QFETCH(QString, served);
        TestWorld world;
        world.clock->current = morning;
        const auto windows = load(loaded);
        // Stays null in the rows without an opener, and the dialog then has to choose by itself.
        QWidget* from = nullptr;
        for (const auto& window : windows)
            if (window->objectName() == opener)
                from = window.get();
        DateRangeDialog dialog(from);
        ui::press(&dialog, "按钮1");
        // With no window to serve, 按钮1 does not accept the dialog.
        QCOMPARE(closed(dialog), !served.isEmpty());
        // Looks at every loaded window, since a range given to a second one would be as wrong as
        // none given to the first.
        for (const auto& window : windows) {
            const bool isServed = window->objectName() == served;
            QCOMPARE(window->ranges, isServed ? QStringList{"2025-11-19 to 2025-12-19"} : QStringList());
            QCOMPARE(window->filterText, isServed ? QString("2025-11-19 2025-12-19") : QString("筛选前"));
        }
    }

    void quittingWritesNothing()
    {
        TestWorld world;
        world.clock->current = morning;
        const auto windows = load({"PurchaseWindow"});
        DateRangeDialog dialog;
        // Shown so that isVisible() can prove it closed. The result alone would not, as Rejected
        // is also what a dialog still open reports.
        dialog.show();
        // A valid change, so there is a new range that quitting has to drop.
        startBox(dialog)->setDate(QDate(2025, 12, 1));
        ui::press(&dialog, "按钮2");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(windows[0]->ranges, QStringList());
        QCOMPARE(windows[0]->filterText, QString("筛选前"));
    }
};

QTEST_MAIN(DateRangeDialogTest)
#include "test_date_range_dialog.moc"
