#include "TestSupport.h"
#include "store/Codes.h"
#include "store/StoreTable.h"

#include <QtTest>

namespace {
void addRow(const QString& tableName, const QString& field, const QString& code)
{
    StoreTable table;
    QVERIFY(table.openStoreTable(tableName));
    table.addNew();
    table.writeText(field, code);
    QVERIFY(table.update());
}
} // namespace

class CodesTest : public QObject {
    Q_OBJECT
private slots:
    void nextCodeFollowsTheLastRow_data()
    {
        QTest::addColumn<QString>("lastCode");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("number");
        QTest::newRow("empty goods list") << "" << "SPMC" << "SPMC001" << "1";
        QTest::newRow("empty supplier list") << "" << "GHS" << "GHS001" << "1";
        QTest::newRow("empty customer list") << "" << "KH" << "KH001" << "1";
        QTest::newRow("one to two digits") << "SPMC009" << "SPMC" << "SPMC010" << "10";
        QTest::newRow("two to three digits") << "SPMC099" << "SPMC" << "SPMC100" << "100";
        QTest::newRow("past three digits") << "SPMC999" << "SPMC" << "SPMC1000" << "1000";
        QTest::newRow("four digits") << "SPMC1000" << "SPMC" << "SPMC1001" << "1001";
        QTest::newRow("supplier") << "GHS099" << "GHS" << "GHS100" << "100";
        QTest::newRow("supplier three digits") << "GHS100" << "GHS" << "GHS101" << "101";
        QTest::newRow("customer") << "KH009" << "KH" << "KH010" << "10";
        QTest::newRow("customer two digits") << "KH010" << "KH" << "KH011" << "11";
        QTest::newRow("only eight digits read") << "SPMC123456789" << "SPMC" << "SPMC12345679" << "12345679";
        QTest::newRow("no digits counts as 0") << "SPMCX" << "SPMC" << "SPMC001" << "1";
        QTest::newRow("leading digits only") << "KH12A5" << "KH" << "KH013" << "13";
    }
    void nextCodeFollowsTheLastRow()
    {
        QFETCH(QString, lastCode);
        QFETCH(QString, prefix);
        const RecordCode code = nextRecordCode(lastCode, prefix, {});
        QTEST(code.code, "next");
        QTEST(code.number, "number");
    }

    void storedCodesAreSkipped()
    {
        TestWorld world;
        // The goods item SPMC003 was deleted, but its stock row and a sale of it remain;
        // SPMC004 only appears in a purchase receipt.
        addRow("商品资料表", "商品编码", "SPMC002");
        addRow("仓库资料表", "商品编码", "SPMC003");
        addRow("销售表", "商品编码", "SPMC003");
        addRow("进货入库表", "商品编码", "SPMC004");
        const auto goodsInUse = [](const QString& code) { return masterCodeInUse("SPMC", code); };
        QCOMPARE(nextRecordCode("SPMC002", "SPMC", goodsInUse).code, QString("SPMC005"));
        QCOMPARE(nextRecordCode("SPMC002", "SPMC", goodsInUse).number, QString("5"));
        // A narrowed list whose last row is an older code never proposes a stored one.
        QCOMPARE(nextRecordCode("SPMC001", "SPMC", goodsInUse).code, QString("SPMC005"));
        QCOMPARE(nextRecordCode("", "SPMC", goodsInUse).code, QString("SPMC001"));

        addRow("增加付款表", "供货商编码", "GHS001");
        addRow("客户退货表", "客户编码", "KH001");
        addRow("增加收款表", "客户编码", "KH002");
        QCOMPARE(nextRecordCode("", "GHS", [](const QString& c) { return masterCodeInUse("GHS", c); }).code,
                 QString("GHS002"));
        QCOMPARE(nextRecordCode("", "KH", [](const QString& c) { return masterCodeInUse("KH", c); }).code,
                 QString("KH003"));
        // Codes of one prefix do not block another's.
        QVERIFY(!masterCodeInUse("GHS", "SPMC003"));
    }
};

QTEST_MAIN(CodesTest)
#include "test_codes.moc"
