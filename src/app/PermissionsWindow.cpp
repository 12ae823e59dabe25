#include "app/PermissionsWindow.h"

#include "app/CurrentUser.h"
#include "app/Permissions.h"
#include "app/ShellHost.h"
#include "forms/FormChecks.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "store/Tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The boxes in their rows on the window, by flag position.
const QList<QList<int>> boxRows = {{0, 1, 2, 3, 4, 5}, {6, 7, 8},      {9, 10, 11},
                                   {12, 13, 14},       {15, 16},       {17, 18},
                                   {19, 20, 28, 21, 22}, {23, 24},     {25, 26, 27}};

// The eight flags of whole menus.
const QList<int> menuHeads = {0, 6, 9, 12, 15, 17, 19, 25};

QPushButton* button(const QString& caption)
{
    return named(new QPushButton(caption), caption);
}

} // namespace

// Order matters where groups overlap. Box 28 belongs to heads 19 and 20, and
// onPermissionUserChosen walks the list from the start, so the state of head 20 is applied to it
// last. The list is static, so references to its groups stay valid.
const QList<PermissionsWindow::Group>& PermissionsWindow::groups()
{
    static const QList<Group> all = {
        {0, {1, 2, 3, 4, 5}},
        {6, {7, 8}},
        {9, {10, 11}},
        {12, {13, 14}},
        {15, {16}},
        {17, {18}},
        {flag::SystemManagement, {20, 21, 23, 24, flag::DeleteUserButton, 22}},
        {flag::PermissionAssignment, {flag::DeleteUserButton}},
        {25, {26, 27}},
    };
    return all;
}

PermissionsWindow::PermissionsWindow(QWidget* parent)
    : QDialog(parent),
      userName(new BoxOverList(QStringLiteral("编辑框1"), QStringLiteral("组合框1"), QStringLiteral("用户名："), this)),
      operatorNameBox(named(new QLineEdit, QStringLiteral("编辑框2"), QStringLiteral("姓名："))),
      deleteButton(named(new QPushButton(QStringLiteral("删除用户")), QStringLiteral("删除用户按钮"),
                         QStringLiteral("删除用户"))),
      selectAllBox(named(new QCheckBox(QStringLiteral("全选")), QStringLiteral("选择框29"), QStringLiteral("全选")))
{
    setObjectName(windowName::permissions);
    setWindowTitle(QStringLiteral("权限设置"));
    setModal(true);
    windowRegistry::add(this, windowName::permissions);
    userName->box()->setReadOnly(true);
    operatorNameBox->setReadOnly(true);

    auto* flagsGroup = new QGroupBox(QStringLiteral("选择禁止权限"));
    auto* flagsLayout = new QVBoxLayout(flagsGroup);
    flagsLayout->addWidget(new QLabel(QStringLiteral("注：被选中的为禁止权限！")));
    for (const PermissionFlag& permission : permissionFlags())
        flagBoxes.append(named(new QCheckBox(permission.caption), permission.caption));
    for (const QList<int>& row : boxRows) {
        auto* rowLayout = new QHBoxLayout;
        for (int flag : row)
            rowLayout->addWidget(box(flag));
        rowLayout->addStretch();
        flagsLayout->addLayout(rowLayout);
    }
    for (const Group& group : groups())
        connect(box(group.head), &QCheckBox::clicked, this, [this, &group] { onGroupChecked(group); });

    auto* saveButton = button(QStringLiteral("保存"));
    auto* returnButton = button(QStringLiteral("返回"));
    saveButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &PermissionsWindow::savePermissions);
    connect(returnButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(deleteButton, &QPushButton::clicked, this, &PermissionsWindow::deleteUser);
    connect(selectAllBox, &QCheckBox::clicked, this, &PermissionsWindow::selectAllPermissions);
    connect(userName, &BoxOverList::chosen, this, &PermissionsWindow::onPermissionUserChosen);

    auto* userRow = new QHBoxLayout;
    userRow->addWidget(new QLabel(QStringLiteral("用户名：")));
    userRow->addWidget(userName);
    userRow->addWidget(new QLabel(QStringLiteral("姓名：")));
    userRow->addWidget(operatorNameBox);
    userRow->addWidget(deleteButton);
    userRow->addWidget(selectAllBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(returnButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(userRow);
    layout->addWidget(flagsGroup);
    layout->addLayout(buttons);

    // initPermissionsWindow
    if (users.openStoreTable(tables::users::table))
        fillPermissionUserList();
    setDeleteAllowed(!isForbidden(flag::DeleteUserButton));
}

void PermissionsWindow::setDeleteAllowed(bool allowed) { deleteButton->setEnabled(allowed); }

void PermissionsWindow::fillPermissionUserList() { userName->setItems(userNames(users)); }

bool PermissionsWindow::administratorChosen() const { return userName->text() == tables::users::administrator; }

// On success the table stands on the chosen row, which the callers then read, write or delete.
// Each of them calls this first and stops when the row is not found.
bool PermissionsWindow::chosenUserFound() { return findUserExactly(users, userName->text()); }

// Ticks are loaded first because the enabled state depends on them: with flag 0 set, boxes 1 to 5
// become disabled but keep their loaded ticks. The administrator's rule comes last, since the
// group loop would otherwise enable its locked boxes again.
void PermissionsWindow::onPermissionUserChosen()
{
    if (!chosenUserFound())
        return;
    loadPermissionFlags();
    for (const Group& group : groups())
        for (int member : group.members)
            box(member)->setEnabled(!box(group.head)->isChecked());
    if (administratorChosen())
        keepAdministratorRights();
}

void PermissionsWindow::loadPermissionFlags()
{
    operatorNameBox->setText(users.readText(tables::users::fullName));
    for (int flag = 0; flag < flagBoxes.size(); ++flag)
        box(flag)->setChecked(users.readLogical(permissionFlags().at(flag).field));
}

// Runs after the click has already changed the head. Ticking 6 ticks and disables 7 and 8;
// unticking it clears and enables them, and their earlier ticks are not restored. For the
// administrator a click on 19 is undone before any member is touched.
void PermissionsWindow::onGroupChecked(const Group& group)
{
    const bool ticked = box(group.head)->isChecked();
    if (group.head == flag::SystemManagement && administratorChosen()) {
        box(group.head)->setChecked(false);
        return;
    }
    for (int member : group.members) {
        box(member)->setChecked(ticked);
        box(member)->setEnabled(!ticked);
    }
}

// "管理员" never loses the system menu, the permissions item or the delete button.
void PermissionsWindow::keepAdministratorRights()
{
    // Box 19 stays clickable, as onGroupChecked reverses a tick on it; the two boxes below are
    // disabled instead.
    box(flag::SystemManagement)->setChecked(false);
    for (int flag : {int(flag::PermissionAssignment), int(flag::DeleteUserButton)}) {
        box(flag)->setChecked(false);
        box(flag)->setEnabled(false);
    }
}

void PermissionsWindow::selectAllPermissions()
{
    const bool ticked = selectAllBox->isChecked();
    for (int flag = 0; flag < flagBoxes.size(); ++flag) {
        box(flag)->setChecked(ticked);
        // Menu heads stay enabled so that one group can be released again: after selecting all,
        // unticking 6 frees 7 and 8 while the other groups stay ticked. Box 20 is a head too, but
        // it lies under 19 and is disabled with the rest.
        if (!menuHeads.contains(flag))
            box(flag)->setEnabled(!ticked);
    }
    if (administratorChosen())
        keepAdministratorRights();
}

void PermissionsWindow::savePermissions()
{
    if (userName->text().isEmpty()) {
        services::inform(this, QStringLiteral("请选择用户名"));
        return;
    }
    if (!chosenUserFound())
        return;
    const bool administratorRow = administratorChosen();
    // The row is written as a whole or reported as failed. For the administrator, flags 19, 20 and
    // 28 are stored as false whatever their boxes show, so with everything ticked flag 0 is
    // written true and 19 false.
    const bool saved = transactOrReport(this, [&] {
        for (int flag = 0; flag < flagBoxes.size(); ++flag) {
            const bool kept = administratorRow
                              && (flag == flag::SystemManagement || flag == flag::PermissionAssignment
                                  || flag == flag::DeleteUserButton);
            users.writeLogical(permissionFlags().at(flag).field, box(flag)->isChecked() && !kept);
        }
        users.update();
    });
    if (!saved)
        return;
    services::inform(this, QStringLiteral("设置成功"));
    ShellHost* shell = shellHost();
    // The main window's table is moved to the logged-in user's row first, because applyPermissions
    // reads its current record. Changes to one's own rights thus take effect at once, the delete
    // button included.
    if (shell && findUserExactly(shell->usersTable(), currentUserName)) {
        applyPermissions();
        setDeleteAllowed(!isForbidden(flag::DeleteUserButton));
    }
}

void PermissionsWindow::deleteUser()
{
    const QString name = userName->text();
    if (name.isEmpty()) {
        services::inform(this, QStringLiteral("请选择用户名"));
        return;
    }
    if (!services::ask(this, QStringLiteral("你确定要删除‘") + name + QStringLiteral("’的用户吗？")))
        return;
    if (name == tables::users::administrator) {
        services::inform(this, QStringLiteral("管理员不能删除"));
        return;
    }
    if (!chosenUserFound())
        return;
    const bool deleted = transactOrReport(this, [&] {
        users.deleteCurrent();
        users.update();
    });
    if (!deleted)
        return;
    services::inform(this, QStringLiteral("删除成功"));
    userName->clear();
    operatorNameBox->clear();
    fillPermissionUserList();
}
