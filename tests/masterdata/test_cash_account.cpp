/*
 * Tests the cash account window against the store. Each test builds a TestWorld, prepares the cash
 * row and the injection records through StoreTable, and drives the window through CashForm.
 * Results are checked in the stored rows, in the boxes and list on screen, and in the messages
 * that the world collects. The rule behind the injection and withdrawal tests is that the record
 * and the two totals, injected and account, change together or not at all. The world must exist
 * before the helpers touch the store, and totals are set before the window opens, because it shows
 * them from the start.
 */
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "masterdata/CashAccountWindow.h"
#include "store/Dates.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace tables;

namespace {

struct Totals {
    QString injected, discount, rebate, account;
};

// Overwrites the first row of the cash table, so that row must already exist. QVERIFY needs a void
// function: on failure it marks the test as failed and returns from this helper only, so the
// calling test runs on.
void setTotals(const Totals& totals)
{
    StoreTable cash;
    // The variable and the namespace share the name cash. Before :: the compiler looks only for
    // namespaces and types, so cash::table still means the table name.
    cash.openStoreTable(cash::table);
    cash.moveFirst();
    cash.writeText(cash::injected, totals.injected);
    cash.writeText(cash::discount, totals.discount);
    cash.writeText(cash::rebate, totals.rebate);
    cash.writeText(cash::account, totals.account);
    QVERIFY(cash.update());
}

// Opens the table anew at each call, so it gives what is stored now and not what a window still
// holds.
Totals storedTotals()
{
    StoreTable cash;
    cash.openStoreTable(cash::table);
    cash.moveFirst();
    return {cash.readText(cash::injected), cash.readText(cash::discount), cash.readText(cash::rebate),
            cash.readText(cash::account)};
}

// Writes the record alone and leaves the totals as they are, so a test that withdraws it sets
// totals that already contain the amount.
void addInjection(const QDate& date, const QString& injector, const QString& currency, const QString& amount)
{
    StoreTable injections;
    injections.openStoreTable(capital::table);
    injections.addNew();
    injections.writeDateTime(capital::date, dayNumber(date));
    injections.writeText(capital::injector, injector);
    injections.writeText(capital::idNumber, "110101199001011234");
    injections.writeText(capital::currency, currency);
    injections.writeText(capital::amount, amount);
    // Derived from the injector, 张三 gives 张三的注入, so tests can expect the note without passing one.
    injections.writeText(capital::note, injector + "的注入");
    QVERIFY(injections.update());
}

// Each row comes back as six texts: date, injector, identity number, currency, amount, note. Tests
// read them by index, 1 for the injector and 3 for the currency.
QList<QStringList> storedInjections()
{
    StoreTable injections;
    injections.openStoreTable(capital::table);
    QList<QStringList> rows;
    // The date is read as a number, so it goes through dateText before it can be compared with a
    // text such as 2026-03-01.
    for (const QVariantList& row : injections.readRows({capital::date, capital::injector, capital::idNumber,
                                                         capital::currency, capital::amount, capital::note}))
        rows.append({dateText(row.at(0).toDouble()), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                     row.at(4).toString(), row.at(5).toString()});
    return rows;
}

// The window as the user sees it.
struct CashForm {
    // Only a reference: the window has to outlive the form, so tests declare the window first.
    CashAccountWindow& window;

    QLineEdit* box(const char* name) const { return window.findChild<QLineEdit*>(name); }
    // The note is a QPlainTextEdit, which box() would not find because it looks for a QLineEdit.
    QPlainTextEdit* note() const { return window.findChild<QPlainTextEdit*>("编辑框2"); }
    QTreeWidget* list() const { return window.findChild<QTreeWidget*>("注入资金列表"); }
    // For the toolbar the object name equals the caption; 注入 is pressed through its object name
    // 超级按钮6.
    void press(const char* caption) const { ui::press(&window, caption); }
    void fill(const QString& injector, const QString& identity, const QString& amount, const QString& note) const
    {
        box("编辑框6")->setText(injector);
        box("编辑框8")->setText(identity);
        box("编辑框1")->setText(amount);
        // The parameter hides the method of the same name, so the call needs this->.
        this->note()->setPlainText(note);
    }
    // The four typed boxes in the order that fill takes them. Date and currency are left out
    // because cancelling and injecting do not clear them.
    QStringList entries() const
    {
        return {box("编辑框6")->text(), box("编辑框8")->text(), box("编辑框1")->text(), note()->toPlainText()};
    }
    Totals totals() const
    {
        // Unnamed values, so the order must stay that of the fields in Totals: injected, discount,
        // rebate, account.
        return {box("编辑框7")->text(), box("编辑框5")->text(), box("编辑框9")->text(), box("编辑框4")->text()};
    }
    QStringList row(int index) const
    {
        QStringList cells;
        // Column 0 holds a number that grows from row to row, then come date, injector, identity
        // number, currency, amount and note, which ends at column 6.
        for (int column = 0; column < 7; ++column)
            cells << list()->topLevelItem(index)->text(column);
        return cells;
    }
    // Makes the row current without a mouse click; the window answers by filling its boxes from
    // that record.
    void select(int index) const { list()->setCurrentItem(list()->topLevelItem(index)); }
};

// Compares field by field, so a failure names the field. The first mismatch returns from here, and
// the fields after it are not compared.
void compareTotals(const Totals& actual, const Totals& expected)
{
    QCOMPARE(actual.injected, expected.injected);
    QCOMPARE(actual.discount, expected.discount);
    QCOMPARE(actual.rebate, expected.rebate);
    QCOMPARE(actual.account, expected.account);
}

// Every message that Qt's logging receives while a test runs.
QStringList logged;
// Qt takes a plain function as its message handler, so the texts go to the global list and not to
// a member of the test.
void recordLog(QtMsgType, const QMessageLogContext&, const QString& message) { logged.append(message); }

// Makes the database refuse updates of this one table while inserts and deletes still work, so
// that one write of a change to two tables can be made to fail. The trigger's name is fixed, which
// allows one call per store.
void failUpdatesOf(const QString& table)
{
    QVERIFY(StoreConnection::shared()->exec("CREATE TRIGGER refuse BEFORE UPDATE ON \"" + table
                                            + "\" BEGIN SELECT RAISE(ABORT, 'refused'); END"));
}

} // namespace

class CashAccountTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTotalsAndAnEmptyList()
    {
        TestWorld world;
        setTotals({"100", "7.5", "3", "300"});
        addInjection(QDate(2026, 3, 1), "张三", "人民币", "60");
        addInjection(QDate(2026, 5, 2), "李四", "美元", "40");

        CashAccountWindow window;
        CashForm form{window};
        QCOMPARE(window.windowTitle(), QString("现金账户"));
        QCOMPARE(form.box("编辑框10")->text(), QString("2026-12-21"));
        QCOMPARE(form.box("编辑框3")->text(), QString("人民币"));
        compareTotals(form.totals(), {"100", "7.5", "3", "300"});
        // Two records are stored, but the list stays empty until 显示全部 loads them.
        QCOMPARE(form.list()->topLevelItemCount(), 0);

        form.press("显示全部");
        QCOMPARE(form.list()->topLevelItemCount(), 2);
        // mid(1) leaves out column 0, whose value the test does not set; the last check here only
        // asks that it grows.
        QCOMPARE(form.row(0).mid(1), QStringList({"2026-03-01", "张三", "110101199001011234", "人民币", "60", "张三的注入"}));
        QCOMPARE(form.row(1).mid(1, 2), QStringList({"2026-05-02", "李四"}));
        QVERIFY(form.row(0).at(0).toInt() < form.row(1).at(0).toInt());
    }

    // The toolbar, left to right, and "注入" are image buttons with their captions under the picture.
    void itsButtonsAreImageButtons()
    {
        TestWorld world;
        CashAccountWindow window;
        window.show();
        // Below 0, so that a first button at x = 0 passes; after that each button must lie to the
        // right of the one before.
        int left = -1;
        for (const char* caption : {"撤出", "打印", "取消", "返回", "显示全部"}) {
            auto* button = window.findChild<QToolButton*>(caption);
            QVERIFY2(button && button->text() == caption, caption);
            QVERIFY2(!button->icon().isNull() && button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon, caption);
            QVERIFY2(button->x() > left, caption);
            left = button->x();
        }
        auto* inject = window.findChild<QToolButton*>("超级按钮6");
        QVERIFY(inject && inject->text() == "注入" && !inject->icon().isNull());
        QCOMPARE(inject->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }

    // In the first row three boxes are empty and only the injector's message is due, so the checks
    // stop at the first failure. 1e3 is refused although it is a number in exponent form.
    void injectionChecksInFormOrder_data()
    {
        QTest::addColumn<QString>("injector");
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::newRow("no injector") << "" << "" << "" << "请输入注入人";
        QTest::newRow("no identity") << "张三" << "" << "50" << "请输入身份证号";
        QTest::newRow("no amount") << "张三" << "110101199001011234" << "" << "请输入金额";
        QTest::newRow("currency sign") << "张三" << "110101199001011234" << "50元" << "金额必须是数字";
        QTest::newRow("exponent") << "张三" << "110101199001011234" << "1e3" << "金额必须是数字";
        QTest::newRow("words") << "张三" << "110101199001011234" << "五十" << "金额必须是数字";
        QTest::newRow("308 digits") << "张三" << "110101199001011234" << QString(308, '9') << "金额超出范围";
        // The limit holds below zero too: this amount is the first whole number that needs 16
        // digits.
        QTest::newRow("16 digits") << "张三" << "110101199001011234" << "-1000000000000000" << "金额超出范围";
    }

    void injectionChecksInFormOrder()
    {
        QFETCH(QString, injector);
        QFETCH(QString, identity);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        TestWorld world;
        setTotals({"100", "0", "0", "300"});
        CashAccountWindow window;
        CashForm form{window};
        form.fill(injector, identity, amount, "说明");

        form.press("超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({message}));
        // A refused entry stays in the boxes, so the user can correct it instead of typing it
        // again.
        QCOMPARE(form.entries(), QStringList({injector, identity, amount, "说明"}));
        QVERIFY(storedInjections().isEmpty());
        compareTotals(storedTotals(), {"100", "0", "0", "300"});
    }

    // The totals start at 100 injected and 300 on account, so 50 gives 150 and 350, and -20 gives
    // 80 and 280. 0.3 has to come out as 100.3, without stray digits from binary fractions. Zero
    // is accepted and still adds a record.
    void injectionAddsTheRecordAndRaisesBothTotals_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("injected");
        QTest::addColumn<QString>("account");
        QTest::newRow("fifty") << "50" << "150" << "350";
        QTest::newRow("zero") << "0" << "100" << "300";
        QTest::newRow("cents") << "0.3" << "100.3" << "300.3";
        QTest::newRow("negative") << "-20" << "80" << "280";
    }

    void injectionAddsTheRecordAndRaisesBothTotals()
    {
        QFETCH(QString, amount);
        QFETCH(QString, injected);
        QFETCH(QString, account);
        TestWorld world;
        setTotals({"100", "7", "8", "300"});
        // The list is global, so messages from the data row before are dropped first.
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordLog);
        CashAccountWindow window;
        CashForm form{window};
        // The record must still get 2026-12-21, the date shown since opening, although the clock
        // now stands on the 22nd.
        world.clock->current = QDateTime(QDate(2026, 12, 22), QTime(0, 5));  // past midnight since opening
        form.fill("张三", "110101199001011234", amount, "开业资金");

        form.press("超级按钮6");
        // Put back before the checks, because a failed check returns at once and would leave
        // recordLog installed for the tests that follow.
        qInstallMessageHandler(previous);
        QVERIFY(world.messages->shown.isEmpty());
        QCOMPARE(storedInjections(),
                 QList<QStringList>({{"2026-12-21", "张三", "110101199001011234", "人民币", amount, "开业资金"}}));
        // Discount and rebate start at 7 and 8 and not at zero, so a change to either would show.
        compareTotals(storedTotals(), {injected, "7", "8", account});
        compareTotals(form.totals(), {injected, "7", "8", account});
        // The new record appears in the list although 显示全部 was not pressed.
        QCOMPARE(form.list()->topLevelItemCount(), 1);
        QCOMPARE(form.row(0).at(5), amount);
        QCOMPARE(form.entries(), QStringList({"", "", "", ""}));
        QCOMPARE(form.box("编辑框3")->text(), QString("人民币"));
        // The identity number may not appear in anything logged between building the window and
        // the end of the injection.
        QVERIFY(!logged.join('\n').contains("110101199001011234"));
    }

    // A typed amount out of range is refused; a total that an injection would push out of range
    // fails the injection. The totals before stay as they were either way.
    void amountsOutOfRangeNeverReachTheTotals()
    {
        TestWorld world;
        setTotals({"5000", "0", "0", "5000"});
        CashAccountWindow window;
        CashForm form{window};
        // A 1 with 307 zeros has 308 digits and is refused as typed. The second attempt has to end
        // like the first.
        for (int attempt = 0; attempt < 2; ++attempt) {
            form.fill("张三", "110101199001011234", "1" + QString(307, '0'), "");
            form.press("超级按钮6");
        }
        QCOMPARE(world.messages->texts(), QStringList({"金额超出范围", "金额超出范围"}));
        compareTotals(storedTotals(), {"5000", "0", "0", "5000"});

        world.messages->clear();
        // In range by itself, so the check of the typed amount lets it pass. The total would be
        // 5000 + 999999999995000 = 1000000000000000, which has 16 digits, so the write fails.
        form.fill("张三", "110101199001011234", "999999999995000", "");
        form.press("超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"保存失败"}));
        QVERIFY(storedInjections().isEmpty());
        compareTotals(storedTotals(), {"5000", "0", "0", "5000"});
        compareTotals(form.totals(), {"5000", "0", "0", "5000"});
        QCOMPARE(form.entries().at(2), QString("999999999995000"));

        // One less gives 999999999994999 + 5000 = 999999999999999, the largest whole total with 15
        // digits, and the injection goes through.
        form.box("编辑框1")->setText("999999999994999");
        form.press("超级按钮6");
        compareTotals(storedTotals(), {"999999999999999", "0", "0", "999999999999999"});
    }

    void newInjectionsListLastAndKeepTheShownDateAndCurrency()
    {
        TestWorld world;
        addInjection(QDate(2020, 1, 5), "张三", "美元", "60");
        CashAccountWindow window;
        CashForm form{window};
        form.press("显示全部");
        form.select(0);
        QCOMPARE(form.entries(), QStringList({"张三", "110101199001011234", "60", "张三的注入"}));
        QCOMPARE(form.box("编辑框3")->text(), QString("美元"));

        // Clears the typed boxes but keeps the currency taken over from the selected record; the
        // injection below is stored in that currency.
        form.press("取消");
        QCOMPARE(form.entries(), QStringList({"", "", "", ""}));
        QCOMPARE(form.box("编辑框3")->text(), QString("美元"));
        // Selecting the record of 2020-01-05 did not move the date box either, so the new record
        // gets the date of opening.
        QCOMPARE(form.box("编辑框10")->text(), QString("2026-12-21"));

        form.fill("李四", "220101199202022222", "40", "");
        form.press("超级按钮6");
        const QList<QStringList> stored = storedInjections();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.last(), QStringList({"2026-12-21", "李四", "220101199202022222", "美元", "40", ""}));
        QCOMPARE(form.list()->topLevelItemCount(), 2);
        QCOMPARE(form.row(1).at(2), QString("李四"));
    }

    void theCurrencyListChoosesTheStoredCurrency()
    {
        TestWorld world;
        CashAccountWindow window;
        CashForm form{window};
        auto* currencies = window.findChild<QComboBox*>("组合框1");
        QCOMPARE(currencies->count(), 5);
        currencies->setCurrentIndex(2);
        // setCurrentIndex() does not emit activated(), which Qt sends when a user picks an entry,
        // so the test emits it itself.
        emit currencies->activated(2);
        QCOMPARE(form.box("编辑框3")->text(), QString("港元"));
        // An identity of one character passes; its length is not checked.
        form.fill("张三", "1", "5", "");
        form.press("超级按钮6");
        QCOMPARE(storedInjections().first().at(3), QString("港元"));
    }

    void withdrawalAsksAndTakesTheStoredAmountOff()
    {
        TestWorld world;
        setTotals({"150", "7", "8", "350"});
        addInjection(QDate(2026, 3, 1), "张三", "人民币", "100");
        addInjection(QDate(2026, 5, 2), "李四", "人民币", "50");
        CashAccountWindow window;
        CashForm form{window};

        // Nothing is selected yet, so the withdrawal ends with a hint before any question is
        // asked.
        form.press("撤出");
        QCOMPARE(world.messages->texts(), QStringList({"请选择要撤出的信息"}));

        form.press("显示全部");
        form.select(1);
        form.box("编辑框1")->setText("5");  // the stored amount counts, not the box
        world.messages->clear();
        form.press("撤出");
        // No answer was set up, so the question counts as declined: the record, the totals and
        // even the edited box stay as they were. The date in the question is that of the selected
        // record.
        QCOMPARE(world.messages->texts(), QStringList({"你确定要删除‘2026-05-02’的注入资金信息吗？"}));
        QCOMPARE(storedInjections().size(), 2);
        compareTotals(storedTotals(), {"150", "7", "8", "350"});
        QCOMPARE(form.box("编辑框1")->text(), QString("5"));

        world.messages->answers = {true};
        form.press("撤出");
        QCOMPARE(storedInjections().size(), 1);
        QCOMPARE(storedInjections().first().at(1), QString("张三"));
        // The stored 50 comes off, 150 to 100 and 350 to 300. The 5 in the box would have given
        // 145 and 345.
        compareTotals(storedTotals(), {"100", "7", "8", "300"});
        compareTotals(form.totals(), {"100", "7", "8", "300"});
        QCOMPARE(form.list()->topLevelItemCount(), 1);
        QCOMPARE(form.row(0).at(2), QString("张三"));
        QCOMPARE(form.entries(), QStringList({"", "", "", ""}));
    }

    void withdrawingAnInjectionThatIsGoneChangesNothing()
    {
        TestWorld world;
        setTotals({"100", "0", "0", "300"});
        addInjection(QDate(2026, 3, 1), "张三", "人民币", "100");
        CashAccountWindow window;
        CashForm form{window};
        form.press("显示全部");
        form.select(0);
        // A second table object deletes the record while the window still lists and selects it.
        StoreTable behind;
        behind.openStoreTable(capital::table);
        behind.moveFirst();
        QVERIFY(behind.deleteCurrent());

        world.messages->answers = {true};
        form.press("撤出");
        QCOMPARE(world.messages->shown.size(), 1);  // the question only
        // The window found no record to delete, so no amount may be taken off: the account stays
        // at 300 and does not drop to 200.
        compareTotals(storedTotals(), {"100", "0", "0", "300"});
        QCOMPARE(form.entries(), QStringList({"", "", "", ""}));
    }

    void aFailedWriteChangesNeitherTable()
    {
        TestWorld world;
        setTotals({"100", "0", "0", "300"});
        addInjection(QDate(2026, 3, 1), "张三", "人民币", "100");
        CashAccountWindow window;
        CashForm form{window};
        // Set after setTotals, whose own update the trigger would refuse as well.
        failUpdatesOf(cash::table);

        form.fill("李四", "220101199202022222", "40", "说明");
        form.press("超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"保存失败"}));
        // The trigger does not block the insert itself, so a count of one shows that no new record
        // remains once the totals could not be saved.
        QCOMPARE(storedInjections().size(), 1);
        compareTotals(storedTotals(), {"100", "0", "0", "300"});
        compareTotals(form.totals(), {"100", "0", "0", "300"});
        QCOMPARE(form.entries(), QStringList({"李四", "220101199202022222", "40", "说明"}));

        form.press("显示全部");
        form.select(0);
        world.messages->clear();
        world.messages->answers = {true};
        form.press("撤出");
        // last(), because the question is shown before the failure.
        QCOMPARE(world.messages->last(), QString("保存失败"));
        QCOMPARE(storedInjections().size(), 1);
        compareTotals(storedTotals(), {"100", "0", "0", "300"});
        QCOMPARE(form.list()->topLevelItemCount(), 1);
    }

    void anEmptyCashTableIsReported()
    {
        TestWorld world;
        {
            // The block ends this table object before the window opens.
            StoreTable cash;
            cash.openStoreTable(cash::table);
            cash.moveFirst();
            QVERIFY(cash.deleteCurrent());
        }
        CashAccountWindow window;
        CashForm form{window};
        // Without a cash row the window still opens, with empty boxes and not with zeros; only the
        // injection reports a failure.
        compareTotals(form.totals(), {"", "", "", ""});
        form.fill("张三", "110101199001011234", "50", "");
        form.press("超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"保存失败"}));
        QVERIFY(storedInjections().isEmpty());
    }

    void theMenuItemOpensTheWindowModal()
    {
        TestWorld world;
        MainWindow main;
        QString shownTotal;
        // The dialog is read inside the handler, while it is open. The text is kept outside, so it
        // can be compared after trigger() has returned.
        world.modal->handler = [&](QDialog* dialog) {
            shownTotal = dialog->findChild<QLineEdit*>("编辑框4")->text();
            return int(QDialog::Rejected);
        };
        actAsAdministrator(main);
        main.menuAction("现金账户")->trigger();
        QCOMPARE(world.modal->opened, QStringList({"CashAccountWindow"}));
        // The store starts with an account total of 0. A missing cash row would have left the box
        // empty, so "0" also shows that the row was read.
        QCOMPARE(shownTotal, QString("0"));
    }
};

QTEST_MAIN(CashAccountTest)
#include "test_cash_account.moc"
