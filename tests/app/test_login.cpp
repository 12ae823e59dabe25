/*
 * Drives the login window through its own widgets and checks what an accepted or refused login
 * leaves in the main window, the stored users row and the current-user globals. Each test body
 * builds a TestWorld first, adds its users and then opens the main window, since that window opens
 * its users table on construction. Dialogs run through world.modal, which records their names and
 * lets a handler act in place of a person, while message texts collect in world.messages. The last
 * tests follow the main window's lifetime, from the login window's quit button or close box to its
 * deferred deletion.
 */
#include "AccountsTestSupport.h"
#include "app/CurrentUser.h"
#include "app/Permissions.h"
#include "platform/Settings.h"
#include "platform/StatusParts.h"
#include "store/Passwords.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>

using namespace accounts;
using namespace tables;

namespace {
// deleteLater() only posts an event, and a test body does not return to the event loop in time to
// handle it. Sending the pending DeferredDelete events here destroys those objects at once, so a
// QPointer can be checked on the next line.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Every user in the tests below may reach every menu unless a test says otherwise.
void addTestUsers()
{
    // One password is stored hashed and the other as plain text, so the tests that use these rows
    // go through both kinds of stored password.
    addUser("Tom", hashPassword("secret"), "汤姆");
    addUser("老王", "plain", "王师傅");
}
} // namespace

// Qt Test runs each private slot as a test. A slot with the suffix _data fills a table first, and
// its partner then runs once per row. There are no members, so tests hand nothing to each other
// through this object.
class LoginTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithEveryUserListedAndTheTimerStopped()
    {
        TestWorld world;
        addTestUsers();
        auto main = mainWindow();
        // Started by hand so that the inactive timer below can only be the work of the LoginWindow
        // constructor. No events are processed in between, so the timer cannot fire first.
        main->loginTimer()->start(1);
        LoginWindow window(main.get());
        QCOMPARE(window.windowTitle(), QString("用户登录"));
        QVERIFY(!main->loginTimer()->isActive());
        auto* list = child<QComboBox>(&window, "组合框1");
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        // addTestUsers() adds the last two names; the administrator is in the store without it and
        // comes first.
        QCOMPARE(names, QStringList({users::administrator, "Tom", "老王"}));
        QCOMPARE(box(&window, "编辑框2")->echoMode(), QLineEdit::Password);
        QCOMPARE(box(&window, "编辑框1")->accessibleName(), QString("用户名："));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.focusWidget(), box(&window, "编辑框1"));
        QCOMPARE(window.height(), 168);

        // Choosing an entry copies it into the name box, but the box does not write back: "Tom"
        // plus the typed "my" gives "Tommy" while the list stays on "Tom".
        choose(list, "Tom");
        QCOMPARE(box(&window, "编辑框1")->text(), QString("Tom"));
        QTest::keyClicks(box(&window, "编辑框1"), "my");
        QCOMPARE(box(&window, "编辑框1")->text(), QString("Tommy"));
        QCOMPARE(list->currentText(), QString("Tom"));
    }

    void checksTheTypedNameAndPassword_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");    // empty: none
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("cleared");       // both boxes cleared, focus on the name

        QTest::newRow("empty name") << "" << "admin" << "请输入用户名" << false << false;
        QTest::newRow("empty password") << users::administrator << "" << "请输入密码" << false << false;
        // An unknown name is refused in silence and both boxes keep their text, unlike a wrong
        // password, which gives a message and clears them.
        QTest::newRow("unknown name") << "nobody" << "admin" << "" << false << false;
        QTest::newRow("wrong password") << users::administrator << "Admin" << "用户名或密码错误" << false << true;
        // A name that differs only in case ends like a wrong password, although "secret" is right.
        // The trailing blank in the next row ends like an unknown name instead.
        QTest::newRow("name in other case") << "tom" << "secret" << "用户名或密码错误" << false << true;
        QTest::newRow("name with a trailing blank") << "Tom " << "secret" << "" << false << false;
        QTest::newRow("hashed user") << "Tom" << "secret" << "" << true << false;
        QTest::newRow("administrator") << users::administrator << "admin" << "" << true << false;
        QTest::newRow("plain-text user") << "老王" << "plain" << "" << true << false;
        QTest::newRow("plain-text user, wrong password") << "老王" << "plai" << "用户名或密码错误" << false << true;
    }

    void checksTheTypedNameAndPassword()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(bool, loggedIn);
        QFETCH(bool, cleared);
        TestWorld world;
        addTestUsers();
        auto main = mainWindow();
        LoginWindow window(main.get());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        type(&window, "编辑框1", name);
        type(&window, "编辑框2", password);
        // Focus starts on the password box, so the focus check at the end can tell a move to the
        // name box from no move at all.
        box(&window, "编辑框2")->setFocus();

        press(&window, "登录");

        // The whole list is compared, so a row without a message also fails if some unexpected
        // message appears.
        QCOMPARE(world.messages->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(window.result() == QDialog::Accepted, loggedIn);
        QCOMPARE(window.isVisible(), !loggedIn);
        QCOMPARE(main->status()->partText(1) == "用户名：  " + name, loggedIn);
        if (loggedIn)
            return;
        // Only refusals get this far. "Admin" for the administrator must empty both boxes and move
        // the focus to the name; "nobody" must leave "nobody" and "admin" in place with the focus
        // on the password.
        QCOMPARE(box(&window, "编辑框1")->text(), cleared ? QString() : name);
        QCOMPARE(box(&window, "编辑框2")->text(), cleared ? QString() : password);
        QCOMPARE(window.focusWidget(), box(&window, cleared ? "编辑框1" : "编辑框2"));
        QCOMPARE(main->windowTitle(), MainWindow::programName);
        QVERIFY(!main->menuAction("基本数据")->isEnabled());
    }

    void aPlainTextPasswordIsReplacedByItsHash()
    {
        TestWorld world;
        addUser("甲", "same", "甲某");
        addUser("乙", "same", "乙某");
        auto main = mainWindow();
        // The first successful login is what turns the stored plain text into a hash. Both users
        // share the password "same", yet the salt in each hash makes the two stored texts differ.
        QVERIFY(logIn(world, "甲", "same"));
        QVERIFY(logIn(world, "乙", "same"));
        const QString first = storedText("甲", users::password);
        const QString second = storedText("乙", users::password);
        QVERIFY(first.startsWith("$argon2id$"));
        QVERIFY(second.startsWith("$argon2id$"));
        QVERIFY(first != second);
        // 乙 logged in last, and the global holds the stored hash, not the typed "same".
        QCOMPARE(currentUserPassword, second);
        // A login against an existing hash must leave it untouched, and the hash text itself must
        // not work as a password.
        QVERIFY(logIn(world, "甲", "same"));
        QCOMPARE(storedText("甲", users::password), first);
        QVERIFY(!logIn(world, "甲", first));
        QVERIFY(!world.messages->texts().join("").contains("$argon2"));
    }

    void aLoginMakesTheUserCurrent()
    {
        TestWorld world;
        addUser("Tom", hashPassword("secret"), "汤姆");
        // Set before the main window opens; by the end the whole path must exist, including the
        // parent folder.
        const QString backup = world.dataFolder() + "/新的/备份数据";
        settings::setValue("backupFolder", backup);
        settings::setValue("shopName", "街角小店");
        auto main = mainWindow();

        QVERIFY(logIn(world, "Tom", "secret"));

        QCOMPARE(world.modal->opened, QStringList({"LoginWindow", "FrontBackChooser"}));
        QCOMPARE(main->status()->partText(1), QString("用户名：  Tom"));
        QCOMPARE(main->status()->partText(2), QString("操作员：  汤姆"));
        QCOMPARE(main->windowTitle(), QString("街角小店管理系统"));
        QVERIFY(QDir(backup).exists());
        QCOMPARE(currentUserName, QString("Tom"));
        QCOMPARE(currentOperatorName, QString("汤姆"));
        QCOMPARE(currentUserPassword, storedText("Tom", users::password));
        QCOMPARE(loginCandidateName, QString("Tom"));
        // One entry for each flag: 28 for the governed menus and one for the delete button. All
        // are false because addUser() was given no flags.
        QCOMPARE(forbiddenFlags, QList<bool>(29, false));
        for (const char* item : {"打开管理系统", "进入销售", "权限设置", "隐藏系统", "退出"})
            QVERIFY2(main->trayAction(item)->isEnabled(), item);
        for (const QString& caption : governedMenuCaptions())
            QVERIFY2(main->menuAction(caption)->isEnabled(), qPrintable(caption));
    }

    // A QLabel left to detect the format itself would treat these names as rich text, and
    // "<b>Tom</b>" would be read out as "Tom".
    void theStatusBarShowsNamesAsTyped()
    {
        TestWorld world;
        addUser("<b>Tom</b>", hashPassword("secret"), "<i>汤姆</i>");
        auto main = mainWindow();
        QVERIFY(logIn(world, "<b>Tom</b>", "secret"));
        // What is shown, as a screen reader reads it off the parts.
        const auto shown = [&](int part) {
            auto* label = main->findChild<QLabel*>(QString("状态条1_%1").arg(part));
            return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        };
        QCOMPARE(shown(1), QString("用户名：  <b>Tom</b>"));
        QCOMPARE(shown(2), QString("操作员：  <i>汤姆</i>"));
    }

    void beforeAnyLoginNothingIsReachable()
    {
        TestWorld world;
        auto main = mainWindow();
        // Checked first, because with an empty list the loop below would pass without testing
        // anything.
        QCOMPARE(governedMenuCaptions().size(), 28);
        for (const QString& caption : governedMenuCaptions())
            QVERIFY2(!main->menuAction(caption)->isEnabled(), qPrintable(caption));
        for (QAction* action : main->trayMenu()->actions())
            QVERIFY(!action->isEnabled());
    }

    void aRowTheMainWindowCannotFindIsRefused()
    {
        TestWorld world;
        addUser("Tom", hashPassword("secret"), "汤姆");
        // The main window opens while the store is away, so its users table stays closed.
        const QString stored = store::storePath();
        QVERIFY(QFile::rename(stored, stored + ".away"));
        auto main = mainWindow();
        // Put back before the login window is built, so the typed name and password are right and
        // only the main window lacks the row.
        QVERIFY(QFile::rename(stored + ".away", stored));
        LoginWindow window(main.get());
        type(&window, "编辑框1", "Tom");
        type(&window, "编辑框2", "secret");

        press(&window, "登录");

        QCOMPARE(world.messages->texts(), QStringList({"用户名或密码错误"}));
        QVERIFY(window.result() != QDialog::Accepted);
        QCOMPARE(box(&window, "编辑框1")->text(), QString());
        QCOMPARE(main->windowTitle(), MainWindow::programName);
        QCOMPARE(main->status()->partText(1), QString("  用户名："));
        QVERIFY(!main->menuAction("基本数据")->isEnabled());
        QVERIFY(!main->trayAction("退出")->isEnabled());
        // The login window is created directly here, so an empty list means that the chooser which
        // follows a login did not open.
        QVERIFY(world.modal->opened.isEmpty());
    }

    void changeUserFollowsTheNewUser()
    {
        TestWorld world;
        // The numbers are forbidden flags: 基本数据, 入库管理, 系统管理 and the permission assignment.
        addUser("收银员", hashPassword("1234"), "小李", {0, 6, 19, flag::PermissionAssignment});
        auto main = mainWindow();
        QVERIFY(logIn(world, users::administrator, TestWorld::adminPassword));
        QVERIFY(main->menuAction("基本数据")->isEnabled());

        world.modal->opened.clear();
        bool driven = false;
        world.modal->handler = [&](QDialog* dialog) {
            // Other dialogs, such as the chooser after the login, are turned away so that the
            // change of user can finish.
            if (dialog->objectName() != "LoginWindow")
                return int(QDialog::Rejected);
            driven = true;
            type(dialog, "编辑框1", "收银员");
            type(dialog, "编辑框2", "1234");
            press(dialog, "登录");
            return dialog->result();
        };
        main->menuAction("更换用户")->trigger();

        QVERIFY(driven);
        QCOMPARE(main->status()->partText(1), QString("用户名：  收银员"));
        QCOMPARE(main->status()->partText(2), QString("操作员：  小李"));
        QCOMPARE(main->windowTitle(), QString("蓝麓商店管理系统"));
        // This menu was enabled for the administrator above, so the new user's flags must replace
        // the old ones.
        QVERIFY(!main->menuAction("基本数据")->isEnabled());
        QVERIFY(!main->menuAction("入库管理")->isEnabled());
        QVERIFY(!main->menuAction("系统管理")->isEnabled());
        QVERIFY(main->menuAction("销售管理")->isEnabled());
        QVERIFY(!main->trayAction("权限设置")->isEnabled());
        QVERIFY(main->trayAction("进入销售")->isEnabled());
        QCOMPARE(currentUserName, QString("收银员"));
    }

    void quitAndTheCloseBoxEndTheProgram_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("退出") << false;
        QTest::newRow("close box") << true;
    }

    void quitAndTheCloseBoxEndTheProgram()
    {
        QFETCH(bool, closeBox);
        TestWorld world;
        // Allocated without an owner because quitting is expected to delete the window; the
        // QPointer becomes null when that happens.
        QPointer<MainWindow> main = new MainWindow;
        main->loginTimer()->stop();
        world.modal->handler = [&](QDialog* dialog) {
            if (closeBox) {
                // QDialog turns a close into a rejection only while it is visible, so it has to be
                // shown first.
                dialog->show();
                dialog->close();
            } else {
                press(dialog, "退出");
            }
            return dialog->result();
        };
        openLoginWindow();
        flushDeletes();
        QVERIFY(main.isNull());
    }

    // The counterpart of the test above: no handler presses a button or closes the dialog, so the
    // main window must survive the same flush.
    void aLoginWindowLeftOpenDoesNotEndTheProgram()
    {
        TestWorld world;
        QPointer<MainWindow> main = new MainWindow;
        main->loginTimer()->stop();
        openLoginWindow();
        flushDeletes();
        QVERIFY(!main.isNull());
        // Nothing else has deleted the window, so the test frees it itself.
        delete main;
    }
};

QTEST_MAIN(LoginTest)
#include "test_login.moc"
