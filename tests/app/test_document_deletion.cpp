// "删除" in the five document windows, each opened from its menu item, when the selected row's
// record was deleted meanwhile (by another window beside it): nothing is deleted or posted, the
// list is rebuilt with every record and the form emptied.
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "forms/RecordListWindow.h"
#include "platform/Grid.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "store/Store.h"
#include "store/Tables.h"

#include <QtTest>

using namespace records;
using namespace tables;
using namespace ui;

namespace {

// The same record of each window, of yesterday (older) or of today.
Fields documentOf(const QString& table, const QString& code, const QString& date)
{
    const QString note = "原单";
    const QString clerk = "用户名：  前一班";
    // Payments and receipts have their own field sets and return at once; the three goods
    // documents go on to share the fields below.
    if (table == payments::table)
        return {{payments::code, code}, {payments::date, date}, {payments::note, note},
                {payments::operatorName, clerk}, {payments::item, payments::supplierItem},
                {payments::supplierCode, "GHS001"}, {payments::supplierName, "湖光"}, {payments::payable, "100"},
                {payments::paid, "50"}, {payments::rebate, "5"}};
    if (table == receipts::table)
        return {{receipts::code, code}, {receipts::date, date}, {receipts::note, note},
                {receipts::operatorName, clerk}, {receipts::item, receipts::customerItem},
                {receipts::customerCode, "KH001"}, {receipts::customerName, "零售：张三"},
                {receipts::receivable, "300"}, {receipts::received, "50"}, {receipts::discount, "5"}};
    // What the goods documents have in common. The price, amount and partner are added per table,
    // and the figures agree: 3 pieces at 12.5 make 37.5.
    Fields fields{{goodsDocument::code, code}, {goodsDocument::date, date}, {goodsDocument::note, note},
                  {goodsDocument::operatorName, clerk}, {goodsDocument::goodsCode, "SPMC001"},
                  {goodsDocument::goodsName, "螺钉"}, {goodsDocument::model, "M6"}, {goodsDocument::quantity, "3"}};
    // The last branch takes whatever is left as customer returns, so the table passed in must be
    // one of the five.
    if (table == purchases::table)
        fields.insert({{purchases::price, "12.5"}, {purchases::amount, "37.5"},
                       {purchases::supplierCode, "GHS001"}, {purchases::supplierName, "湖光"}});
    else if (table == supplierReturns::table)
        fields.insert({{supplierReturns::price, "12.5"}, {supplierReturns::amount, "37.5"},
                       {supplierReturns::supplierCode, "GHS001"}, {supplierReturns::supplierName, "湖光"}});
    else
        fields.insert({{customerReturns::price, "12.5"}, {customerReturns::amount, "37.5"},
                       {customerReturns::customerCode, "KH001"}, {customerReturns::customerName, "零售：张三"}});
    return fields;
}

} // namespace

// One test runs once per document window. The windows differ in table, code prefix and form
// layout, and the rows carry those differences so that the steps can stay the same.
class DocumentDeletionTest : public QObject {
    Q_OBJECT
private slots:
    void aRecordGoneMeanwhileIsNotDeletedAgain_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("codeField");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("codeBox");
        QTest::addColumn<QStringList>("form");  // the boxes that show the record
        // The goods windows show the record's code in "编辑框1" and the money windows in "编辑框3". Each
        // list includes its code box, so the code must be cleared too.
        const QStringList goodsForm = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5",
                                       "编辑框6", "编辑框7", "编辑框8", "编辑框9"};
        // Boxes 1 and 7 are left out, so the test says nothing about what they hold after the
        // deletion.
        const QStringList moneyForm = {"编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框8"};
        QTest::newRow("进货入库") << "进货入库" << windowName::purchase << purchases::table << purchases::code << "JH"
                              << "编辑框1" << goodsForm;
        QTest::newRow("退货") << "退货" << windowName::supplierReturn << supplierReturns::table << supplierReturns::code
                          << "TH" << "编辑框1" << goodsForm;
        QTest::newRow("增加付款") << "增加付款" << windowName::supplierPayment << payments::table << payments::code << "FK"
                              << "编辑框3" << moneyForm;
        QTest::newRow("客户退货") << "客户退货" << windowName::customerReturn << customerReturns::table
                              << customerReturns::code << "KHT" << "编辑框1" << goodsForm;
        QTest::newRow("增加收款") << "增加收款" << windowName::customerReceipt << receipts::table << receipts::code << "SK"
                              << "编辑框3" << moneyForm;
    }
    void aRecordGoneMeanwhileIsNotDeletedAgain()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, table);
        QFETCH(QString, codeField);
        QFETCH(QString, prefix);
        QFETCH(QString, codeBox);
        QFETCH(QStringList, form);
        TestWorld world;
        // The balances give a wrong posting something to change: reversing a goods document of 3
        // pieces, for instance, would move this stock away from 10 and show up in the comparison
        // of the whole store.
        addRecord(stock::table, {{stock::goodsCode, "SPMC001"}, {stock::quantity, "10"}});
        addRecord(suppliers::table,
                  {{suppliers::code, "GHS001"}, {suppliers::supplierName, "湖光"}, {suppliers::payable, "100"}});
        // Category and name are stored apart here, while the documents carry them joined as
        // "零售：张三".
        addRecord(customers::table, {{customers::code, "KH001"},
                                     {customers::category, "零售"},
                                     {customers::customerName, "张三"},
                                     {customers::receivable, "300"}});
        changeRecord(cash::table, {}, {{cash::account, "5000"}, {cash::discount, "5"}, {cash::rebate, "5"}});
        // The code is the prefix, the date as two-digit year, month and day, and a three-digit
        // number: "JH" gives JH261220001 for 20 December 2026. The older record stays in the
        // store, so a rebuilt list can be told from one that was merely emptied.
        const QString older = prefix + "261220001";
        const QString today = prefix + "261221001";
        addRecord(table, documentOf(table, older, day(2026, 12, 20)));
        addRecord(table, documentOf(table, today, day(2026, 12, 21)));
        MainWindow main;
        actAsAdministrator(main);
        main.menuAction(item)->trigger();
        // Triggering the menu item has to create and register the window, otherwise there is
        // nothing to find under its name.
        auto* documents = qobject_cast<RecordListWindow*>(windowRegistry::find(window));
        QVERIFY(documents);
        Grid* list = documents->grid();
        // The newest record is in the last row. The two checks that follow make sure the form
        // shows it; without them, empty boxes at the end would prove nothing.
        list->setCursorRow(list->rowCount() - 1);
        QCOMPARE(list->cellText(list->cursorRow(), 0), today);
        QCOMPARE(box(documents, codeBox)->text(), today);

        // Deleted straight from the store, so the window still lists and shows a record that no
        // longer exists.
        deleteRecord(table, equalsCondition(codeField, today));
        // Taken after that deletion, so that any difference later can only come from pressing the
        // button.
        const auto before = everything();
        // The one answer confirms the deletion. Exactly one message, a question, may appear: the
        // missing record brings no second notice.
        world.messages->answers = {true};
        press(documents, "超级按钮3");
        QCOMPARE(world.messages->shown.size(), 1);
        QCOMPARE(world.messages->shown.first().kind, ShownMessage::Question);
        QCOMPARE(everything(), before);
        // The list went from two rows to one, which shows that it was read again from the store.
        QCOMPARE(gridColumn(list, 0), QStringList({older}));
        for (const QString& name : form)
            QVERIFY2(box(documents, name)->text().isEmpty(), qPrintable(name));
        // The status bar part must be cleared along with the form, and the window must not be left
        // in edit mode with no record behind it.
        QCOMPARE(documents->statusParts()->partText(3), QString());
        QVERIFY(!documents->inEditMode());
    }
};

QTEST_MAIN(DocumentDeletionTest)
#include "test_document_deletion.moc"
