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

#include <QtTest>

using namespace records;
using namespace ui;

namespace {

// The same record of each window, of yesterday (older) or of today.
Fields documentOf(const QString& table, const QString& code, const QString& date)
{
    Fields fields{{"编码", code}, {"日期", date}, {"备注", "原单"}, {"操作员", "用户名：  前一班"}};
    if (table == "进货入库表" || table == "退货表" || table == "客户退货表") {
        const bool purchase = table == "进货入库表";
        const bool ofSupplier = table != "客户退货表";
        fields.insert({{"商品编码", "SPMC001"}, {"商品名称", "螺钉"}, {"规格型号", "M6"}, {"数量", "3"},
                       {purchase ? "进货单价" : "退货单价", "12.5"}, {purchase ? "应付款" : "应退款", "37.5"},
                       {ofSupplier ? "供货商编码" : "客户编码", ofSupplier ? "GHS001" : "KH001"},
                       {ofSupplier ? "供货商名称" : "客户名称", ofSupplier ? "湖光" : "零售：张三"}});
    } else if (table == "增加付款表") {
        fields.insert({{"付款项目", "供货商付款"}, {"供货商编码", "GHS001"}, {"供货商名称", "湖光"},
                       {"应付款", "100"}, {"实付款", "50"}, {"回扣", "5"}});
    } else {
        fields.insert({{"收款项目", "客户收款"}, {"客户编码", "KH001"}, {"客户名称", "零售：张三"},
                       {"应收款", "300"}, {"实收款", "50"}, {"折扣", "5"}});
    }
    return fields;
}

} // namespace

class DocumentDeletionTest : public QObject {
    Q_OBJECT
private slots:
    void aRecordGoneMeanwhileIsNotDeletedAgain_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("codeBox");
        QTest::addColumn<QStringList>("form");  // the boxes that show the record
        const QStringList goodsForm = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5",
                                       "编辑框6", "编辑框7", "编辑框8", "编辑框9"};
        const QStringList moneyForm = {"编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框8"};
        QTest::newRow("进货入库") << "进货入库" << windowName::purchase << "进货入库表" << "JH" << "编辑框1" << goodsForm;
        QTest::newRow("退货") << "退货" << windowName::supplierReturn << "退货表" << "TH" << "编辑框1" << goodsForm;
        QTest::newRow("增加付款") << "增加付款" << windowName::supplierPayment << "增加付款表" << "FK" << "编辑框3" << moneyForm;
        QTest::newRow("客户退货") << "客户退货" << windowName::customerReturn << "客户退货表" << "KHT" << "编辑框1" << goodsForm;
        QTest::newRow("增加收款") << "增加收款" << windowName::customerReceipt << "增加收款表" << "SK" << "编辑框3" << moneyForm;
    }
    void aRecordGoneMeanwhileIsNotDeletedAgain()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, table);
        QFETCH(QString, prefix);
        QFETCH(QString, codeBox);
        QFETCH(QStringList, form);
        TestWorld world;
        addRecord("仓库资料表", {{"商品编码", "SPMC001"}, {"库存数量", "10"}});
        addRecord("供货商资料表", {{"编码", "GHS001"}, {"供货商名称", "湖光"}, {"应付款", "100"}});
        addRecord("客户资料表", {{"编码", "KH001"}, {"类别", "零售"}, {"客户名称", "张三"}, {"应收款", "300"}});
        changeRecord("现金表", {}, {{"账户总额", "5000"}, {"折扣总额", "5"}, {"回扣总额", "5"}});
        const QString older = prefix + "261220001";
        const QString today = prefix + "261221001";
        addRecord(table, documentOf(table, older, day(2026, 12, 20)));
        addRecord(table, documentOf(table, today, day(2026, 12, 21)));
        MainWindow main;
        actAsAdministrator(main);
        main.menuAction(item)->trigger();
        auto* documents = qobject_cast<RecordListWindow*>(windowRegistry::find(window));
        QVERIFY(documents);
        Grid* list = documents->grid();
        list->setCursorRow(list->rowCount() - 1);
        QCOMPARE(list->cellText(list->cursorRow(), 0), today);
        QCOMPARE(box(documents, codeBox)->text(), today);

        deleteRecord(table, equalsCondition("编码", today));
        const auto before = everything();
        world.messages->answers = {true};
        press(documents, "超级按钮3");
        QCOMPARE(world.messages->shown.size(), 1);
        QCOMPARE(world.messages->shown.first().kind, ShownMessage::Question);
        QCOMPARE(everything(), before);
        QCOMPARE(gridColumn(list, 0), QStringList({older}));
        for (const QString& name : form)
            QVERIFY2(box(documents, name)->text().isEmpty(), qPrintable(name));
        QCOMPARE(documents->statusParts()->partText(3), QString());
        QVERIFY(!documents->inEditMode());
    }
};

QTEST_MAIN(DocumentDeletionTest)
#include "test_document_deletion.moc"
