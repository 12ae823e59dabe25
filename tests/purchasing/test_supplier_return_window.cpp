// What only the supplier-return window does: its price source, and a delete that gives the stock
// back whatever the goods item's 规格型号 reads now.
#include "PurchasingTestSupport.h"
#include "purchasing/SupplierReturnWindow.h"

using namespace records;
using namespace ui;
using namespace shop;
using namespace tables;

namespace {

void pickGoods(TestWorld& world, SupplierReturnWindow& window, int row)
{
    world.modal->handler = choosingRow(row);
    press(&window, "超级按钮8");
}

} // namespace

class SupplierReturnWindowTest : public QObject {
    Q_OBJECT
private slots:
    void thePriceSourceGivesThePriceOrLetsItBeTyped()
    {
        TestWorld world;
        shop::open();
        SupplierReturnWindow window;
        QLineEdit* price = box(&window, "编辑框5");
        QCOMPARE(box(&window, "编辑框13")->text(), QString("进货"));
        QVERIFY(!ui::child<QComboBox>(&window, "组合框2")->isEnabled());

        press(&window, "超级按钮1");
        pickGoods(world, window, 0);
        QCOMPARE(price->text(), QString("12.5"));
        QVERIFY(!typeable(price));

        chooseItem(&window, "组合框2", "自定义");
        QCOMPARE(box(&window, "编辑框13")->text(), QString("自定义"));
        QCOMPARE(price->text(), QString());
        QVERIFY(typeable(price));
        price->setText("8");
        box(&window, "编辑框6")->setText("2");
        QCOMPARE(box(&window, "编辑框7")->text(), QString("16"));

        // Picked goods still bring their purchase price, and the box stays typeable.
        pickGoods(world, window, 1);
        QCOMPARE(price->text(), QString("8"));
        pickGoods(world, window, 0);
        QCOMPARE(price->text(), QString("12.5"));
        QVERIFY(typeable(price));

        chooseItem(&window, "组合框2", "进货");
        QVERIFY(!typeable(price));
        QCOMPARE(price->text(), QString("12.5"));

        // The source stays through "取消" and "增加"; "进货" then reads the goods last picked,
        // though the form names none, and the save asks for goods.
        chooseItem(&window, "组合框2", "自定义");
        press(&window, "超级按钮7");
        QVERIFY(!ui::child<QComboBox>(&window, "组合框2")->isEnabled());
        press(&window, "超级按钮1");
        QCOMPARE(box(&window, "编辑框13")->text(), QString("自定义"));
        QVERIFY(typeable(price));
        chooseItem(&window, "组合框2", "进货");
        QCOMPARE(price->text(), QString("12.5"));
        QCOMPARE(box(&window, "编辑框2")->text(), QString());
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->last(), QString("请选择商品名称"));
    }

    void goodsNoLongerStoredKeepThePrice()
    {
        TestWorld world;
        shop::open();
        SupplierReturnWindow window;
        press(&window, "超级按钮1");
        pickGoods(world, window, 0);
        changeRecord(goods::table, equalsCondition(goods::goodsCode, "SPMC001"), {{goods::goodsCode, "SPMC009"}});
        chooseItem(&window, "组合框2", "自定义");
        box(&window, "编辑框5")->setText("9.5");
        chooseItem(&window, "组合框2", "进货");
        QCOMPARE(box(&window, "编辑框5")->text(), QString("9.5"));
        QVERIFY(box(&window, "编辑框5")->isReadOnly());
    }

    // The goods window rewrites 规格型号 of the stock row; the return still gives its stock back.
    // The delete keeps the note in the form.
    void aDeleteGivesTheStockBackAfterTheModelChanged()
    {
        TestWorld world;
        shop::open();
        SupplierReturnWindow window;
        press(&window, "超级按钮1");
        pickGoods(world, window, 0);
        world.modal->handler = choosingRow(0);
        press(&window, "超级按钮9");
        box(&window, "编辑框6")->setText("3");
        ui::child<QPlainTextEdit>(&window, "编辑框11")->setPlainText("包装破损");
        press(&window, "超级按钮6");
        QCOMPARE(stockOf("SPMC001"), QString("7"));
        changeRecord(stock::table, equalsCondition(stock::goodsCode, "SPMC001"), {{stock::model, "M8"}});

        window.grid()->setCursorRow(1);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->last(), QString("你确定要删除‘螺钉M6’的退货信息吗？"));
        QCOMPARE(storedCount(supplierReturns::table), 0);
        QCOMPARE(stockOf("SPMC001"), QString("10"));
        QCOMPARE(payableOf("GHS001"), QString("100"));
        QCOMPARE(note(&window, "编辑框11"), QString("包装破损"));
        QCOMPARE(box(&window, "编辑框13")->text(), QString("进货"));
    }
};

QTEST_MAIN(SupplierReturnWindowTest)
#include "test_supplier_return_window.moc"
