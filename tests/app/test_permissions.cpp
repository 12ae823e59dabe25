/*
 * Follows permission flags from the boxes of the permissions window to the stored users row, and
 * from there to the menus, tray items and delete button of whoever is logged in. A set flag
 * forbids, and its number is the key shared by permissionFlags(), governedMenuCaptions(), the
 * stored flags and the forbiddenFlags global. Flags take effect at login, or at once when the
 * logged-in user's own row is saved. Further tests cover how group heads lock their members, which
 * rights the administrator cannot lose, and what deleting a user changes.
 */
#include "AccountsTestSupport.h"
#include "app/CurrentUser.h"
#include "app/Permissions.h"
#include "app/PermissionsWindow.h"
#include "platform/StatusParts.h"
#include "store/Passwords.h"

#include <QCheckBox>

using namespace accounts;
using namespace tables;

namespace {
// A flag's number is its position in permissionFlags(), and the box is found by the caption stored
// there. A call with a literal such as "销售" goes to the QString overload below, since a pointer
// does not convert to int.
QCheckBox* flagBox(QWidget* window, int flag) { return child<QCheckBox>(window, permissionFlags().at(flag).caption); }
QCheckBox* flagBox(QWidget* window, const QString& caption) { return child<QCheckBox>(window, caption); }
QComboBox* userList(QWidget* window) { return child<QComboBox>(window, "组合框1"); }
QPushButton* deleteButton(QWidget* window) { return child<QPushButton>(window, "删除用户按钮"); }

// Works on its own copy, so the caller's list stays whole. A number that is not in the list is
// simply passed over.
QList<int> without(QList<int> flags, const QList<int>& taken)
{
    for (int flag : taken)
        flags.removeAll(flag);
    return flags;
}

// The menus and items whose flag is set are disabled, every other one enabled.
void verifyMenus(MainWindow& main, const QList<int>& forbidden)
{
    // The position in this list is the flag number. The list has 28 entries, 0 to 27, so the
    // delete button's flag, 28, has no menu to check: with {28} as the forbidden list, all the
    // menus must be enabled.
    const QStringList captions = governedMenuCaptions();
    for (int flag = 0; flag < captions.size(); ++flag)
        QVERIFY2(main.menuAction(captions.at(flag))->isEnabled() == !forbidden.contains(flag),
                 qPrintable(captions.at(flag)));
}
} // namespace

// Tests that look at menus, tray items or the rights in force open a main window and log in first.
// Those that only study the boxes create a PermissionsWindow without a parent, and even saving
// works there.
class PermissionsTest : public QObject {
    Q_OBJECT
private slots:
    void eachFlagDisablesExactlyWhatItGoverns_data()
    {
        // The rows come from permissionFlags() itself, so a flag added there gets its own row
        // without a change here.
        QTest::addColumn<int>("flag");
        for (int flag = 0; flag < permissionFlags().size(); ++flag)
            QTest::newRow(qPrintable(permissionFlags().at(flag).field)) << flag;
    }

    void eachFlagDisablesExactlyWhatItGoverns()
    {
        QFETCH(int, flag);
        TestWorld world;
        // Starts with all flags set, so the save has to clear the others as well as keep the
        // chosen one.
        addUser("甲", hashPassword("1"), "甲某", allFlags());
        auto main = mainWindow();
        QVERIFY(logIn(world, users::administrator, TestWorld::adminPassword));
        {
            // The block destroys this window before 甲 logs in; a fresh one is built further down
            // to see his rights.
            PermissionsWindow window(main.get());
            choose(userList(&window), "甲");
            // setChecked() does not set off the group handling that click() does, so ticking a
            // head leaves its members alone. For flag 19, 系统管理, exactly that one box ends up
            // ticked.
            for (int other = 0; other < permissionFlags().size(); ++other)
                flagBox(&window, other)->setChecked(other == flag);
            press(&window, "保存");
            QCOMPARE(world.messages->texts(), QStringList({"设置成功"}));
        }
        QCOMPARE(storedForbidden("甲"), QList<int>({flag}));
        verifyMenus(*main, {});  // the administrator's own menus stay as they were

        // Saving another user's row does not touch the session that is open, so the flag shows in
        // the menus only after 甲 logs in.
        QVERIFY(logIn(world, "甲", "1"));
        verifyMenus(*main, {flag});
        QCOMPARE(main->trayAction("进入销售")->isEnabled(), flag != flag::SalesManagement && flag != flag::Sales);
        QCOMPARE(main->trayAction("权限设置")->isEnabled(),
                 flag != flag::SystemManagement && flag != flag::PermissionAssignment);
        PermissionsWindow window(main.get());
        // The button depends on the flags of the user logged in, here 甲; no user has been chosen
        // in this window.
        QCOMPARE(deleteButton(&window)->isEnabled(), flag != flag::DeleteUserButton);
    }

    void trayItemsFollowTheirTwoFlags_data()
    {
        QTest::addColumn<QList<int>>("forbidden");
        QTest::addColumn<bool>("enterSales");
        QTest::addColumn<bool>("openPermissions");
        // Either flag of a pair is enough to disable its tray item: 9 or 10 for 进入销售, 19 or 20 for
        // 权限设置. The last row sets all the flags but these four, and both items must stay enabled.
        QTest::newRow("none") << QList<int>{} << true << true;
        QTest::newRow("销售管理, 操作员权限分配") << QList<int>{9, 20} << false << false;
        QTest::newRow("销售, 系统管理") << QList<int>{10, 19} << false << false;
        QTest::newRow("all four") << QList<int>{9, 10, 19, 20} << false << false;
        QTest::newRow("系统管理 only") << QList<int>{19} << true << false;
        QTest::newRow("销售管理 only") << QList<int>{9} << false << true;
        QTest::newRow("every other flag") << without(allFlags(), {9, 10, 19, 20}) << true << true;
    }

    void trayItemsFollowTheirTwoFlags()
    {
        QFETCH(QList<int>, forbidden);
        QFETCH(bool, enterSales);
        QFETCH(bool, openPermissions);
        TestWorld world;
        addUser("甲", hashPassword("1"), "甲某", forbidden);
        auto main = mainWindow();
        QVERIFY(logIn(world, "甲", "1"));
        QCOMPARE(main->trayAction("进入销售")->isEnabled(), enterSales);
        QCOMPARE(main->trayAction("权限设置")->isEnabled(), openPermissions);
        // The function that guards entry to sales must give the same answer as the tray item.
        QCOMPARE(salesEntryAllowed(), enterSales);
        // These three items are governed by no flag, so they are enabled in each row, even with
        // nearly everything forbidden.
        for (const char* item : {"打开管理系统", "隐藏系统", "退出"})
            QVERIFY(main->trayAction(item)->isEnabled());
    }

    void theMenuAndTrayItemsOpenTheWindowModal()
    {
        TestWorld world;
        auto main = mainWindow();
        QVERIFY(logIn(world, users::administrator, TestWorld::adminPassword));
        // The login has already recorded its own dialogs; clearing them leaves just the two
        // openings below.
        world.modal->opened.clear();
        QStringList listed;
        QStringList titles;
        world.modal->handler = [&](QDialog* dialog) {
            // The title and list are read inside the handler, while the dialog is still there.
            // Both lists grow by one entry per opening, as the administrator is the only user.
            titles << dialog->windowTitle();
            for (int i = 0; i < userList(dialog)->count(); ++i)
                listed << userList(dialog)->itemText(i);
            return int(QDialog::Rejected);
        };
        main->menuAction("操作员权限分配")->trigger();
        main->trayAction("权限设置")->trigger();
        QCOMPARE(world.modal->opened, QStringList({"PermissionsWindow", "PermissionsWindow"}));
        QCOMPARE(listed, QStringList({users::administrator, users::administrator}));
        QCOMPARE(titles, QStringList({"权限设置", "权限设置"}));
    }

    void choosingAUserShowsItsFlags()
    {
        TestWorld world;
        // 入库管理 and 系统管理 set, their members 进货入库 and 操作员权限分配 not.
        addUser("甲", "x", "甲某", {6, 8, 19, 21});
        PermissionsWindow window;
        QVERIFY(box(&window, "编辑框1")->isReadOnly());
        QCOMPARE(box(&window, "编辑框1")->text(), QString());
        choose(userList(&window), "甲");
        QCOMPARE(box(&window, "编辑框1")->text(), QString("甲"));
        QCOMPARE(box(&window, "编辑框2")->text(), QString("甲某"));
        // Loading shows each flag as stored: a ticked head locks its members but does not tick
        // them.
        for (int flag = 0; flag < permissionFlags().size(); ++flag)
            QCOMPARE(flagBox(&window, flag)->isChecked(), QList<int>({6, 8, 19, 21}).contains(flag));
        QVERIFY(!flagBox(&window, "进货入库")->isEnabled());
        QVERIFY(!flagBox(&window, "退货")->isEnabled());
        QVERIFY(!flagBox(&window, "操作员权限分配")->isEnabled());
        QVERIFY(!flagBox(&window, "操作员个人设置")->isEnabled());
        QVERIFY(flagBox(&window, "删除用户")->isEnabled());  // follows 操作员权限分配
        QVERIFY(flagBox(&window, "供货商资料")->isEnabled());

        // Saving without a change must write back the same four flags. If a head were spread to
        // its locked members, the two unticked ones would turn up here as well.
        press(&window, "保存");
        QCOMPARE(storedForbidden("甲"), QList<int>({6, 8, 19, 21}));
    }

    void aGroupHeadClickTicksAndLocksItsMembers()
    {
        TestWorld world;
        addUser("甲", "x", "甲某");
        PermissionsWindow window;
        choose(userList(&window), "甲");
        // A real click on a head ticks and locks its members, and leaves other groups alone.
        flagBox(&window, "销售管理")->click();
        for (const char* member : {"销售", "客户退货"}) {
            QVERIFY(flagBox(&window, member)->isChecked());
            QVERIFY(!flagBox(&window, member)->isEnabled());
        }
        QVERIFY(!flagBox(&window, "入库管理")->isChecked());
        // The second click undoes both: the members are unticked and can be changed again.
        flagBox(&window, "销售管理")->click();
        for (const char* member : {"销售", "客户退货"}) {
            QVERIFY(!flagBox(&window, member)->isChecked());
            QVERIFY(flagBox(&window, member)->isEnabled());
        }

        flagBox(&window, "系统管理")->click();
        // 删除用户 belongs to this group too, although it stands for a button in the permissions
        // window and not for a menu.
        for (const char* member : {"操作员权限分配", "操作员个人设置", "用户注册", "更换用户", "删除用户", "备份数据"})
            QVERIFY2(flagBox(&window, member)->isChecked() && !flagBox(&window, member)->isEnabled(), member);

        // Ticked by the program, a head box changes nothing else.
        flagBox(&window, "帮助")->setChecked(true);
        QVERIFY(!flagBox(&window, "使用教程")->isChecked());
        QVERIFY(flagBox(&window, "使用教程")->isEnabled());
    }

    void selectAllTicksEveryBoxAndLocksTheMembers()
    {
        TestWorld world;
        addUser("甲", "x", "甲某");
        PermissionsWindow window;
        choose(userList(&window), "甲");
        child<QCheckBox>(&window, "选择框29")->click();
        for (int flag = 0; flag < permissionFlags().size(); ++flag)
            QVERIFY(flagBox(&window, flag)->isChecked());
        // The heads stay enabled after selecting all, so a whole group can still be released with
        // one click; their members are locked, as after a click on each head.
        for (const char* head : {"基本数据", "入库管理", "销售管理", "账款来往", "综合报表", "员工管理", "系统管理", "帮助"})
            QVERIFY(flagBox(&window, head)->isEnabled());
        QVERIFY(!flagBox(&window, "现金账户")->isEnabled());
        QVERIFY(!flagBox(&window, "删除用户")->isEnabled());
        // Clearing the same box unticks all the flags and unlocks the members as well.
        child<QCheckBox>(&window, "选择框29")->click();
        for (int flag = 0; flag < permissionFlags().size(); ++flag)
            QVERIFY(!flagBox(&window, flag)->isChecked() && flagBox(&window, flag)->isEnabled());
    }

    void theAdministratorKeepsHisRights_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::newRow("系统管理") << "系统管理";
        QTest::newRow("全选") << "选择框29";
    }

    void theAdministratorKeepsHisRights()
    {
        QFETCH(QString, clicked);
        TestWorld world;
        PermissionsWindow window;
        choose(userList(&window), users::administrator);
        // Choosing the administrator is enough to lock these two boxes, before anything is
        // clicked.
        QVERIFY(!flagBox(&window, "操作员权限分配")->isEnabled());
        QVERIFY(!flagBox(&window, "删除用户")->isEnabled());
        // Both ways of ticking the system group at once are tried: its own head, and the box that
        // selects all. Neither may leave one of the three rights below ticked.
        child<QCheckBox>(&window, clicked)->click();
        for (const char* kept : {"系统管理", "操作员权限分配", "删除用户"})
            QVERIFY2(!flagBox(&window, kept)->isChecked(), kept);
        QVERIFY(!flagBox(&window, "操作员权限分配")->isEnabled());
        QVERIFY(!flagBox(&window, "删除用户")->isEnabled());
        // Selecting all still ticks the flags he may lose, whereas a click on 系统管理 changes nothing
        // outside its group.
        QCOMPARE(flagBox(&window, "基本数据")->isChecked(), clicked == "选择框29");
        // The system group's handler did not tick its other members.
        QCOMPARE(flagBox(&window, "操作员个人设置")->isChecked(), clicked == "选择框29");
    }

    void savingTheAdministratorKeepsHisRightsAndAppliesAtOnce()
    {
        TestWorld world;
        auto main = mainWindow();
        QVERIFY(logIn(world, users::administrator, TestWorld::adminPassword));
        PermissionsWindow window(main.get());
        choose(userList(&window), users::administrator);
        child<QCheckBox>(&window, "选择框29")->click();
        // Whatever the boxes say, these three stay allowed.
        for (const char* kept : {"系统管理", "操作员权限分配", "删除用户"})
            flagBox(&window, kept)->setChecked(true);
        press(&window, "保存");

        QCOMPARE(world.messages->texts(), QStringList({"设置成功"}));
        // Flags 19, 20 and 28 are the three boxes forced above. They were ticked when the save
        // ran, so it is the save that leaves them out of the row.
        const QList<int> forbidden = without(allFlags(), {19, 20, 28});
        QCOMPARE(storedForbidden(users::administrator), forbidden);
        // The chosen user is also the one logged in, so the menus follow at once, without a new
        // login. 进入销售 is lost because flags 9 and 10 are now set.
        verifyMenus(*main, forbidden);
        QVERIFY(main->trayAction("权限设置")->isEnabled());
        QVERIFY(!main->trayAction("进入销售")->isEnabled());
        QVERIFY(deleteButton(&window)->isEnabled());
    }

    // 甲 is both logged in and chosen, so the save changes the rights in force: the global flags
    // and the delete button of the window still open must both follow.
    void savingOwnFlagsUpdatesTheOpenWindowsDeleteButton()
    {
        TestWorld world;
        addUser("甲", hashPassword("1"), "甲某");
        auto main = mainWindow();
        QVERIFY(logIn(world, "甲", "1"));
        PermissionsWindow window(main.get());
        QVERIFY(deleteButton(&window)->isEnabled());
        choose(userList(&window), "甲");
        flagBox(&window, "删除用户")->setChecked(true);
        press(&window, "保存");
        QVERIFY(!deleteButton(&window)->isEnabled());
        QCOMPARE(forbiddenFlags.at(flag::DeleteUserButton), true);
    }

    void deletingAsksThenRemovesTheUser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("outcome");  // empty: no message after the question
        QTest::addColumn<bool>("kept");
        QTest::newRow("another user") << "甲" << true << "删除成功" << false;
        QTest::newRow("answered no") << "甲" << false << "" << true;
        // The administrator is refused only after the question has been answered with yes; a no
        // ends it there, without the refusal message.
        QTest::newRow("管理员") << users::administrator << true << "管理员不能删除" << true;
        QTest::newRow("管理员, answered no") << users::administrator << false << "" << true;
        // The quote in the name must not upset finding or deleting the row.
        QTest::newRow("a name with an apostrophe") << "O'Neil" << true << "删除成功" << false;
    }

    void deletingAsksThenRemovesTheUser()
    {
        QFETCH(QString, name);
        QFETCH(bool, yes);
        QFETCH(QString, outcome);
        QFETCH(bool, kept);
        TestWorld world;
        // Both users carry flag 3, 商品资料, so that its box is ticked once one of them is chosen. The
        // administrator has no flags, which gives the last check its two outcomes.
        addUser("甲", "x", "甲某", {3});
        addUser("O'Neil", "x", "奥尼尔", {3});
        auto main = mainWindow();
        QVERIFY(logIn(world, users::administrator, TestWorld::adminPassword));
        world.messages->clear();
        PermissionsWindow window(main.get());
        choose(userList(&window), name);
        // The answer has to be in place before the button is pressed, because the question is
        // asked during the press.
        world.messages->answers = {yes};
        press(&window, "删除用户按钮");

        QStringList expected{"你确定要删除‘" + name + "’的用户吗？"};
        if (!outcome.isEmpty())
            expected << outcome;
        QCOMPARE(world.messages->texts(), expected);
        QCOMPARE(userExists(name), kept);
        QCOMPARE(userList(&window)->findText(name) >= 0, kept);
        // The list starts with three names: the administrator, 甲 and O'Neil. A deletion must take
        // the name out of the open window's list as well as out of the store.
        QCOMPARE(userList(&window)->count(), kept ? 3 : 2);
        // Deleting another user, or failing to delete, leaves the rights of the logged-in
        // administrator as they were.
        QVERIFY(main->menuAction("基本数据")->isEnabled());
        QCOMPARE(box(&window, "编辑框1")->text().isEmpty(), !kept);
        QCOMPARE(box(&window, "编辑框2")->text().isEmpty(), !kept);
        QCOMPARE(flagBox(&window, "商品资料")->isChecked(), name != users::administrator);  // boxes keep their ticks
    }

    void saveAndDeleteNeedAChosenUser()
    {
        TestWorld world;
        auto main = mainWindow();
        QVERIFY(logIn(world, users::administrator, TestWorld::adminPassword));
        PermissionsWindow window(main.get());
        press(&window, "保存");
        press(&window, "删除用户按钮");
        // Each press gives one message and no deletion question is asked. The row of the logged-in
        // administrator is not taken as a default either, so its flags stay empty.
        QCOMPARE(world.messages->texts(), QStringList({"请选择用户名", "请选择用户名"}));
        QCOMPARE(storedForbidden(users::administrator), QList<int>());
    }

    // Deleting one's own row does not end the session: the row is gone from the store, but the
    // current user, the status bar and the menus stay as the login set them.
    void aLoggedInUserMayDeleteHisOwnRow()
    {
        TestWorld world;
        addUser("甲", hashPassword("1"), "甲某");
        auto main = mainWindow();
        QVERIFY(logIn(world, "甲", "1"));
        PermissionsWindow window(main.get());
        choose(userList(&window), "甲");
        world.messages->answers = {true};
        press(&window, "删除用户按钮");
        QVERIFY(!userExists("甲"));
        QCOMPARE(currentUserName, QString("甲"));
        QCOMPARE(main->status()->partText(1), QString("用户名：  甲"));
        QVERIFY(main->menuAction("基本数据")->isEnabled());
    }
};

QTEST_MAIN(PermissionsTest)
#include "test_permissions.moc"
