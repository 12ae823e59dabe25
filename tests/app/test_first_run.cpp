/*
 * Runs the program's first start with no store file and checks what is left on disk afterwards.
 * Each test builds a TestWorld and then deletes the store file, so that setup begins from nothing.
 * Most go through prepareStore(), where a handler on the fake modal fills the setup dialog in the
 * user's place; the entry and settings failures drive a FirstRunDialog directly. Success is judged
 * by reading the new store and settings file back, refusal by the message shown and by the store
 * being absent.
 */
#include "TestSupport.h"
#include "app/FirstRunDialog.h"
#include "platform/Settings.h"
#include "store/Passwords.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreOpening.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <sqlcipher/sqlite3.h>

using namespace tables;

namespace {
// Fills the setup dialog and presses "确定"; returns the dialog's result.
int fillSetup(QDialog* dialog, const QString& name, const QString& password, const QString& confirm)
{
    dialog->findChild<QLineEdit*>("管理员姓名")->setText(name);
    dialog->findChild<QLineEdit*>("密码")->setText(password);
    dialog->findChild<QLineEdit*>("确认密码")->setText(confirm);
    // click() runs the connected slots before it returns, so the result can be read at once. A
    // QDialog's result starts as 0, Rejected, and stays so when the entries are refused.
    dialog->findChild<QPushButton*>("确定")->click();
    return dialog->result();
}
} // namespace

class FirstRunTest : public QObject {
    Q_OBJECT
private slots:
    void createsTheStoreWithItsAdministrator()
    {
        TestWorld world;
        QFile::remove(store::storePath());
        world.modal->handler = [](QDialog* dialog) {
            dialog->findChild<QLineEdit*>("商店名称")->setText("湖畔小店");
            return fillSetup(dialog, "张三", "开门", "开门");
        };
        QVERIFY(prepareStore());
        QCOMPARE(world.modal->opened, QStringList({"FirstRunDialog"}));
        QCOMPARE(settings::shopName(), QString("湖畔小店"));
        // 0x0077 covers the group and other bits of QFileDevice's permissions. Owner-only access
        // such as 0x6600 leaves 0 under the mask, while 0x6604 leaves 0x0004 and fails.
        QCOMPARE(QFile::permissions(settings::settingsPath()) & 0x0077, QFileDevice::Permissions());

        StoreTable users, cash;
        QVERIFY(users.openStoreTable(users::table));
        QCOMPARE(users.recordCount(), 1);
        users.moveFirst();
        QCOMPARE(users.readText(users::userName), users::administrator);
        QCOMPARE(users.readText(users::fullName), QString("张三"));
        // The first check rules out the password being stored as typed, the second that the hash
        // belongs to some other text.
        QVERIFY(isPasswordHash(users.readText(users::password)));
        QVERIFY(passwordMatches(users.readText(users::password), "开门"));
        for (const QString& flag : tables::users::permissions())
            QVERIFY2(!users.readLogical(flag), qPrintable(flag));
        QVERIFY(cash.openStoreTable(cash::table));
        QCOMPARE(cash.recordCount(), 1);
        cash.moveFirst();
        // The totals are compared as text, so an empty field or "0.00" would fail here just as a
        // wrong amount would.
        for (const QString& total : {cash::injected, cash::discount, cash::rebate, cash::account})
            QCOMPARE(cash.readText(total), QString("0"));
    }

    void aStorePasswordWithACommaKeysTheNewStore_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CRLF") << QByteArray("\r\n");
        QTest::newRow("CR alone") << QByteArray("\r");
    }

    void aStorePasswordWithACommaKeysTheNewStore()
    {
        QFETCH(QByteArray, lineEnd);
        TestWorld world;
        QFile::remove(store::storePath());
        // QSettings takes an unquoted comma in an INI value as a list separator, and toString() on
        // a list of two items gives an empty string. Read that way, the password would seem to be
        // missing and the store would get no key.
        const QByteArray settingsFile = "[General]" + lineEnd + "storeDatabasePassword=Shop,2024" + lineEnd;
        writeFile(settings::settingsPath(), settingsFile);
        world.modal->handler = [](QDialog* dialog) { return fillSetup(dialog, "张三", "开门", "开门"); };
        QVERIFY(prepareStore());

        // An unencrypted SQLite file begins with this text. The checks go from the raw bytes, to
        // an open without a key that must fail, to a normal open that must find the one user.
        QVERIFY(!readFile(store::storePath()).startsWith("SQLite format 3"));
        QVERIFY(!store::openStoreFile(store::storePath(), QString(), SQLITE_OPEN_READONLY));
        StoreTable users;
        QVERIFY(users.openStoreTable(users::table));
        QCOMPARE(users.recordCount(), 1);
        // The user's own bytes must survive, with one line added in the file's own line ending.
        // The handler leaves the shop name alone, so the name written is the one the dialog
        // supplied itself.
        QCOMPARE(readFile(settings::settingsPath()), settingsFile + "shopName=蓝麓商店" + lineEnd);
    }

    // A password the reader would not see must not leave the new store unencrypted.
    void aMisplacedStorePasswordStopsTheFirstRun_data()
    {
        QTest::addColumn<QByteArray>("settingsFile");
        QTest::addColumn<QString>("problem");
        QTest::newRow("under [general]") << QByteArray("[general]\nstoreDatabasePassword=Secret1\n")
                                         << "第 2 行所在的小节“[general]”应写作“[General]”（小节名区分大小写）";
        QTest::newRow("under [Other]") << QByteArray("[Other]\nstoreDatabasePassword=Secret1\n")
                                       << "第 2 行的“storeDatabasePassword”写在“[Other]”下，应写在“[General]”下";
        QTest::newRow("key in another case")
            << QByteArray("[General]\nStoreDatabasePassword=Secret1\n")
            << "第 2 行的键“StoreDatabasePassword”应写作“storeDatabasePassword”（键名区分大小写）";
        QTest::newRow("no-break space before the key")
            << QByteArray("[General]\n\u00A0storeDatabasePassword=Secret1\n")
            << "第 2 行的键“storeDatabasePassword”中有空白或不可见的字符，应只写作“storeDatabasePassword”";
        QTest::newRow("zero-width space inside the key")
            << QByteArray("[General]\nstore\u200BDatabasePassword=Secret1\n")
            << "第 2 行的键“storeDatabasePassword”中有空白或不可见的字符，应只写作“storeDatabasePassword”";
        // This row and the next have no ASCII "=" at all, so the line does not split into a key
        // and a value.
        QTest::newRow("full-width equals") << QByteArray("[General]\nstoreDatabasePassword＝Secret1\n")
                                           << "第 2 行的“storeDatabasePassword”后应写“=”，不是“＝”";
        QTest::newRow("colon") << QByteArray("[General]\nstoreDatabasePassword:Secret1\n")
                               << "第 2 行的“storeDatabasePassword”后应写“=”，不是“:”";
    }

    void aMisplacedStorePasswordStopsTheFirstRun()
    {
        QFETCH(QByteArray, settingsFile);
        QFETCH(QString, problem);
        TestWorld world;
        QFile::remove(store::storePath());
        writeFile(settings::settingsPath(), settingsFile);
        // The handler would complete the setup if the dialog opened. Without it the fake modal
        // would reject, and the missing store would prove nothing about the settings check.
        world.modal->handler = [](QDialog* dialog) { return fillSetup(dialog, "张三", "开门", "开门"); };

        QVERIFY(!prepareStore());
        QCOMPARE(world.messages->texts(),
                 QStringList{QString("无法读取设置文件“%1”：%2。\n程序没有改动任何文件，现在退出。")
                                 .arg(settings::settingsPath(), problem)});
        QVERIFY(world.modal->opened.isEmpty());
        QVERIFY(!QFile::exists(store::storePath()));
        QCOMPARE(readFile(settings::settingsPath()), settingsFile);
    }

    void badEntriesCreateNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << "a" << "a" << "请输入姓名";
        // Both boxes are empty and therefore equal, so only the check for an empty password can
        // refuse this row.
        QTest::newRow("no password") << "张三" << "" << "" << "请输入密码";
        QTest::newRow("passwords differ") << "张三" << "a" << "b" << "密码不一致";
    }

    void badEntriesCreateNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        TestWorld world;
        QFile::remove(store::storePath());
        FirstRunDialog dialog;
        QCOMPARE(fillSetup(&dialog, name, password, confirm), int(QDialog::Rejected));
        QCOMPARE(world.messages->texts(), QStringList({message}));
        QVERIFY(!store::storeExists());
    }

    void settingsThatCannotBeWrittenCreateNoStore()
    {
        TestWorld world;
        QFile::remove(store::storePath());
        QFile::remove(settings::settingsPath());
        // A directory at the settings path cannot be opened as a file for writing, whatever rights
        // the test runs with. The file has to go first, since mkdir fails on a name already taken.
        QVERIFY(QDir().mkdir(settings::settingsPath()));
        FirstRunDialog dialog;
        QCOMPARE(fillSetup(&dialog, "张三", "开门", "开门"), int(QDialog::Rejected));
        QCOMPARE(world.messages->texts(), QStringList{QString("无法保存设置文件“%1”").arg(settings::settingsPath())});
        QVERIFY(!store::storeExists());
    }

    void cancellingLeavesNoStore()
    {
        TestWorld world;
        QFile::remove(store::storePath());
        QVERIFY(!prepareStore());  // the fake modal rejects
        QVERIFY(!store::storeExists());
    }
};

// The dialogs are widgets and need the QApplication that this macro creates. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(FirstRunTest)
#include "test_first_run.moc"
