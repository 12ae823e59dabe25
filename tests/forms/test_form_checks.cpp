// The checks that every form runs on its number boxes, with the messages the user reads.
#include "TestSupport.h"
#include "forms/FormChecks.h"

#include <QLineEdit>
#include <QtTest>

// Every row's text goes through all the number checks in turn, so one row shows where they differ:
// "-2.7" is an accepted amount, a refused non-negative amount, the integer -2 and no valid
// quantity.
class FormChecksTest : public QObject {
    Q_OBJECT
private slots:
    void numberBoxesAreCheckedAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("amount");       // checkAmountBox's message, "" when accepted
        QTest::addColumn<QString>("notNegative");  // the same where negative amounts are refused
        QTest::addColumn<QString>("quantity");     // integerBoxValue's message
        QTest::addColumn<int>("value");            // the quantity read
        QTest::addColumn<QString>("whole");        // quantityBoxValue's message
        QTest::addColumn<int>("count");            // the whole number read
        const QString digitsOnly = "单价必须是数字";
        QTest::newRow("empty") << "" << "" << "" << "" << 0 << "" << 0;
        QTest::newRow("whole") << "12" << "" << "" << "" << 12 << "" << 12;
        QTest::newRow("leading zeros") << "007" << "" << "" << "" << 7 << "" << 7;
        // The integer reading cuts the fraction off toward zero, 2.7 to 2 and -2.7 to -2, while
        // the quantity reading refuses the point itself.
        QTest::newRow("fraction") << "2.7" << "" << "" << "" << 2 << digitsOnly << 0;
        QTest::newRow("negative fraction") << "-2.7" << "" << "单价不能为负数" << "" << -2 << digitsOnly << 0;
        // The non-negative check goes by the value, not the sign: "-0" is zero and passes. The
        // quantity reading refuses the minus whatever follows it.
        QTest::newRow("zero below") << "-0" << "" << "" << "" << 0 << digitsOnly << 0;
        QTest::newRow("blank around") << " 5" << "" << "" << "" << 5 << digitsOnly << 0;
        QTest::newRow("words") << "五十" << digitsOnly << digitsOnly << digitsOnly << 0 << digitsOnly << 0;
        QTest::newRow("sign alone") << "-" << digitsOnly << digitsOnly << digitsOnly << 0 << digitsOnly << 0;
        QTest::newRow("31 bits") << "2147483647" << "" << "" << "" << 2147483647 << "" << 2147483647;
        // One more than the largest int: still a fine amount, but neither reading can return it,
        // so both report the range.
        QTest::newRow("beyond 32 bits") << "2147483648" << "" << "" << "单价超出范围" << 0 << "单价超出范围" << 0;
        // Written as a subtraction so that the expression stays an int: 2147483648 alone does not
        // fit one, and the column takes exactly int.
        QTest::newRow("32 bits") << "-2147483648" << "" << "单价不能为负数" << "" << -2147483647 - 1 << digitsOnly << 0;
        QTest::newRow("16 digits") << "1000000000000000" << "单价超出范围" << "单价超出范围" << "单价超出范围" << 0
                                   << "单价超出范围" << 0;
        // Far beyond what a double can hold, yet still reported as out of range rather than as not
        // a number.
        QTest::newRow("400 digits") << QString(400, '9') << "单价超出范围" << "单价超出范围" << "单价超出范围" << 0
                                    << "单价超出范围" << 0;
        // The letter outweighs the size: the digits alone would be too large for an int, but the
        // message is that this is no number.
        QTest::newRow("digits then a letter") << "99999999999a" << digitsOnly << digitsOnly << digitsOnly << 0
                                              << digitsOnly << 0;
    }
    void numberBoxesAreCheckedAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QString, amount);
        QFETCH(QString, notNegative);
        QFETCH(QString, quantity);
        QFETCH(int, value);
        TestWorld world;
        QLineEdit box(text);
        // Reading a message also clears it, so a check that stays silent yields "" instead of the
        // message of the check before it.
        const auto shown = [&] {
            const QString message = world.messages->last();
            world.messages->clear();
            return message;
        };
        QCOMPARE(checkAmountBox(nullptr, &box, "单价"), amount.isEmpty());
        QCOMPARE(shown(), amount);
        QCOMPARE(checkAmountBox(nullptr, &box, "单价", AmountSign::NotNegative), notNegative.isEmpty());
        QCOMPARE(shown(), notNegative);
        const std::optional<int> read = integerBoxValue(nullptr, &box, "单价");
        QCOMPARE(read.has_value(), quantity.isEmpty());
        QCOMPARE(shown(), quantity);
        // Refused rows expect 0 here; has_value() above tells them from a box that really reads as
        // 0, such as the empty one.
        QCOMPARE(read.value_or(0), value);
        QFETCH(QString, whole);
        QFETCH(int, count);
        const std::optional<int> counted = quantityBoxValue(nullptr, &box, "单价");
        QCOMPARE(counted.has_value(), whole.isEmpty());
        QCOMPARE(shown(), whole);
        QCOMPARE(counted.value_or(0), count);
    }

    void theFirstEmptyBoxInFormOrderSpeaks()
    {
        TestWorld world;
        QLineEdit name, contact("李四"), address;
        const QList<RequiredBox> boxes = {{&name, "请输入名称"}, {&contact, "请输入联系人"}, {&address, "请输入地址"}};
        // Name and address are both empty, but the check stops at the first in list order, so one
        // message appears per call.
        QVERIFY(!requiredBoxesFilled(nullptr, boxes));
        name.setText("湖光");
        QVERIFY(!requiredBoxesFilled(nullptr, boxes));
        address.setText("路");
        QVERIFY(requiredBoxesFilled(nullptr, boxes));
        QCOMPARE(world.messages->texts(), QStringList({"请输入名称", "请输入地址"}));
    }
};

QTEST_MAIN(FormChecksTest)
#include "test_form_checks.moc"
