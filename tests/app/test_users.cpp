/*
 * Drives the user registration and personal settings windows through their boxes and buttons,
 * inside a TestWorld that each test creates before any window. Both windows name their four boxes
 * alike, so the same helpers fill them and read them back. The table-driven checks fix which
 * complaint comes first, which boxes are emptied and where the focus lands. Two longer tests go
 * through the main window's menu, where a modal handler plays the user while the dialog is open,
 * and then compare the stored user and log in with the new password.
 */
#include "AccountsTestSupport.h"
#include "app/CurrentUser.h"
#include "app/PersonalSettingsWindow.h"
#include "app/UserRegistrationWindow.h"
#include "platform/StatusParts.h"
#include "store/Passwords.h"

using namespace accounts;
using namespace tables;

namespace {
// In form order. fill() and boxTexts() match texts to boxes by position alone, so the second text
// of a row is the one for 编辑框2.
const QStringList fourBoxes = {"编辑框1", "编辑框2", "编辑框3", "编辑框4"};

QStringList boxTexts(QWidget* window)
{
    QStringList texts;
    for (const QString& name : fourBoxes)
        texts << box(window, name)->text();
    return texts;
}

// Needs one text for each of the four boxes; a shorter list would be read past its end.
void fill(QWidget* window, const QStringList& texts)
{
    for (int i = 0; i < fourBoxes.size(); ++i)
        type(window, fourBoxes.at(i), texts.at(i));
}

// Shows the window and puts the focus elsewhere, so that a check has to move it.
void showWithFocusOnLastBox(QDialog& window)
{
    window.show();
    // A failure here returns from this helper, not from the test that called it: the focus stays
    // where it was and the test goes on, already marked as failed.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box(&window, "编辑框4")->setFocus();
}
} // namespace

class UsersTest : public QObject {
    Q_OBJECT
private slots:
    void registrationChecksInFormOrder_data()
    {
        QTest::addColumn<QStringList>("typed");  // 用户名, 密码, 确认密码, 姓名
        QTest::addColumn<QString>("message");
        // What the four boxes hold after the refusal, in the same order as typed.
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("focus");      // empty: where it was

        QTest::newRow("no name") << QStringList{"", "", "", ""} << "请输入用户名" << QStringList{"", "", "", ""} << "";
        QTest::newRow("no password") << QStringList{"甲", "", "1", "甲某"} << "请输入密码"
                                     << QStringList{"甲", "", "1", "甲某"} << "";
        QTest::newRow("no confirmation") << QStringList{"甲", "1", "", "甲某"} << "请输入确认密码"
                                         << QStringList{"甲", "1", "", "甲某"} << "";
        // The passwords differ here too, 1 against 2, yet the missing name is reported: the checks
        // for empty boxes all come before the comparison.
        QTest::newRow("no personal name") << QStringList{"甲", "1", "2", ""} << "请输入姓名"
                                          << QStringList{"甲", "1", "2", ""} << "";
        // The administrator exists already, so this row also shows that the passwords are compared
        // before the user name is looked up. Both password boxes are emptied and the two names
        // stay.
        QTest::newRow("passwords differ") << QStringList{users::administrator, "1", "2", "甲某"} << "密码不一致"
                                          << QStringList{users::administrator, "", "", "甲某"} << "编辑框2";
        // The comparison minds case: abc does not confirm as ABC.
        QTest::newRow("passwords differ in case") << QStringList{"甲", "abc", "ABC", "甲某"} << "密码不一致"
                                                  << QStringList{"甲", "", "", "甲某"} << "编辑框2";
        // The passwords match, so the look-up is reached. Only the user name has to be typed
        // again.
        QTest::newRow("existing user") << QStringList{users::administrator, "1", "1", "甲某"} << "此用户已存在"
                                       << QStringList{"", "1", "1", "甲某"} << "编辑框1";
    }

    void registrationChecksInFormOrder()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, left);
        QFETCH(QString, focus);
        TestWorld world;
        UserRegistrationWindow window;
        showWithFocusOnLastBox(window);
        fill(&window, typed);
        press(&window, "注册");
        // The whole list is compared, so a second message after the first refusal would fail the
        // row.
        QCOMPARE(world.messages->texts(), QStringList{message});
        QCOMPARE(boxTexts(&window), left);
        // The focus was put on 编辑框4 before the button was pressed; a row that names no box expects
        // it still there.
        QCOMPARE(window.focusWidget(), box(&window, focus.isEmpty() ? "编辑框4" : focus));
        QVERIFY(window.isVisible());
        // 甲 is the new name that several rows type; a refused form must not have stored it.
        QVERIFY(!userExists("甲"));
    }

    void aRegisteredUserLogsInAtOnce()
    {
        TestWorld world;
        auto main = mainWindow();
        QVERIFY(logIn(world, users::administrator, TestWorld::adminPassword));
        // Forgets the dialogs opened so far, so that the list compared below starts with the menu
        // click.
        world.modal->opened.clear();
        bool masked = false;
        // Fills in the dialog while trigger() has it open. The QVERIFY macros return without a
        // value and so cannot be used in a lambda that returns int; what the handler sees goes
        // into masked, which is checked after trigger() is back.
        world.modal->handler = [&](QDialog* dialog) {
            if (dialog->objectName() != "UserRegistrationWindow")
                return int(QDialog::Rejected);
            masked = dialog->windowTitle() == "用户注册"
                     && box(dialog, "编辑框2")->echoMode() == QLineEdit::Password
                     && box(dialog, "编辑框3")->echoMode() == QLineEdit::Password;
            fill(dialog, {"收银员", "p@ss word", "p@ss word", "小李"});
            press(dialog, "注册");
            return dialog->result();
        };
        main->menuAction("用户注册")->trigger();
        QCOMPARE(world.modal->opened, QStringList({"UserRegistrationWindow"}));
        QVERIFY(masked);
        QCOMPARE(world.messages->texts(), QStringList({"注册成功"}));
        // The password is stored as a hash, not as the text that was typed.
        QVERIFY(isPasswordHash(storedText("收银员", users::password)));
        QCOMPARE(storedText("收银员", users::fullName), QString("小李"));
        // A new user starts with allFlags() forbidden. After the login below this shows in the
        // menu item and the tray item that are disabled.
        QCOMPARE(storedForbidden("收银员"), allFlags());

        QVERIFY(logIn(world, "收银员", "p@ss word"));
        // The main window is the one the administrator was using; its status bar has to change to
        // the new user's full name, not the user name.
        QCOMPARE(main->status()->partText(2), QString("操作员：  小李"));
        QVERIFY(!main->menuAction("基本数据")->isEnabled());
        QVERIFY(!main->trayAction("进入销售")->isEnabled());
    }

    void registrationFocusAndReset()
    {
        TestWorld world;
        UserRegistrationWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.focusWidget(), box(&window, "编辑框1"));
        // A complete form with matching passwords: had the button registered it, a message would
        // have followed.
        fill(&window, {"甲", "1", "1", "甲某"});
        press(&window, "重置");
        QCOMPARE(boxTexts(&window), QStringList({"", "", "", ""}));
        QVERIFY(world.messages->texts().isEmpty());
    }

    void personalSettingsCheckInFormOrder_data()
    {
        QTest::addColumn<QStringList>("typed");  // 原密码, 新密码, 确认新密码, 姓名
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("focus");

        QTest::newRow("only a name") << QStringList{"", "", "", "新名"} << "请输入原密码"
                                     << QStringList{"", "", "", "新名"} << "";
        // The old password is wrong in this row and the next two, yet they complain about the new
        // one: the stored password is compared last. This row and the next also lack a name
        // without a word about it, as the name may be left out.
        QTest::newRow("no new password") << QStringList{"wrong", "", "n", ""} << "请输入新密码"
                                         << QStringList{"wrong", "", "n", ""} << "";
        QTest::newRow("no confirmation") << QStringList{"wrong", "n", "", ""} << "请输入确认新密码"
                                         << QStringList{"wrong", "n", "", ""} << "";
        QTest::newRow("new passwords differ") << QStringList{"wrong", "n", "m", "新名"} << "新密码不一致"
                                              << QStringList{"wrong", "", "", "新名"} << "编辑框2";
        // Only the wrong old password is emptied; the new one and its confirmation match and stay.
        QTest::newRow("wrong old password") << QStringList{"wrong", "n", "n", "新名"} << "原密码错误"
                                            << QStringList{"", "n", "n", "新名"} << "编辑框1";
    }

    void personalSettingsCheckInFormOrder()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, left);
        QFETCH(QString, focus);
        TestWorld world;
        auto main = mainWindow();
        QVERIFY(logIn(world, users::administrator, TestWorld::adminPassword));
        // Read before the window is used, to show afterwards that a refusal left the stored
        // password alone.
        const QString stored = storedText(users::administrator, users::password);
        PersonalSettingsWindow window(main.get());
        showWithFocusOnLastBox(window);
        fill(&window, typed);
        press(&window, "保存");
        QCOMPARE(world.messages->texts(), QStringList{message});
        QCOMPARE(boxTexts(&window), left);
        QCOMPARE(window.focusWidget(), box(&window, focus.isEmpty() ? "编辑框4" : focus));
        QCOMPARE(storedText(users::administrator, users::password), stored);
        // Several rows type 新名, which must not be saved when the passwords are refused.
        QCOMPARE(storedText(users::administrator, users::fullName), QString("系统管理员"));
    }

    void aChangedPasswordWorksAtOnce_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("with a new name") << "新店长" << "新店长";
        // Leaving the name out keeps the stored one instead of blanking it.
        QTest::newRow("name left empty") << "" << "系统管理员";
    }

    void aChangedPasswordWorksAtOnce()
    {
        QFETCH(QString, newName);
        QFETCH(QString, shownName);
        TestWorld world;
        auto main = mainWindow();
        QVERIFY(logIn(world, users::administrator, TestWorld::adminPassword));
        // Changes the password through the menu and tells whether exactly one dialog opened and
        // success was the only message. Both lists are cleared first, so each call is judged by
        // itself. The handler refers to this call's arguments, so every call installs its own
        // before triggering the menu.
        auto change = [&](const QString& oldPassword, const QString& newPassword, const QString& name) {
            world.messages->clear();
            world.modal->opened.clear();
            world.modal->handler = [&](QDialog* dialog) {
                fill(dialog, {oldPassword, newPassword, newPassword, name});
                press(dialog, "保存");
                return dialog->result();
            };
            main->menuAction("操作员个人设置")->trigger();
            return world.modal->opened == QStringList{"PersonalSettingsWindow"}
                   && world.messages->texts() == QStringList{"修改成功"};
        };

        QVERIFY(change(TestWorld::adminPassword, "second", newName));
        QCOMPARE(storedText(users::administrator, users::fullName), shownName);
        QCOMPARE(main->status()->partText(2), "操作员：  " + shownName);
        QCOMPARE(currentOperatorName, shownName);
        // The session keeps the stored hash, not the typed text, and has to follow the change
        // without a new login.
        QCOMPARE(currentUserPassword, storedText(users::administrator, users::password));
        QVERIFY(isPasswordHash(currentUserPassword));

        // Works only if the window already checks against the password set a moment ago; the
        // password before that is refused in the next call.
        QVERIFY(change("second", "third", ""));
        QVERIFY(!change("second", "fourth", ""));
        QCOMPARE(world.messages->texts(), QStringList({"原密码错误"}));

        QVERIFY(!logIn(world, users::administrator, "second"));
        // The login with third also shows that the refused change to fourth stored nothing.
        QVERIFY(logIn(world, users::administrator, "third"));
    }

    void resetClearsOnlyThePasswordBoxes()
    {
        TestWorld world;
        PersonalSettingsWindow window;
        for (const char* name : {"编辑框1", "编辑框2", "编辑框3"})
            QCOMPARE(box(&window, name)->echoMode(), QLineEdit::Password);
        // The name in 编辑框4 survives a reset here, whereas the registration window empties all four
        // boxes.
        fill(&window, {"a", "b", "c", "名"});
        press(&window, "重置");
        QCOMPARE(boxTexts(&window), QStringList({"", "", "", "名"}));
    }
};

QTEST_MAIN(UsersTest)
#include "test_users.moc"
