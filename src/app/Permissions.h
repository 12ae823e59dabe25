#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// One permission flag of 用户表: its field and the caption of its box in the permissions
// window. Flags 1 to 28 govern the menu or item of that caption; flag 29 the delete button.
struct PermissionFlag {
    QString field;
    QString caption;
};

// The 29 flags in field order.
const QList<PermissionFlag>& permissionFlags();

// Positions in permissionFlags() and forbiddenFlags that the rules name.
namespace flag {
enum : int {
    SalesManagement = 9,
    Sales = 10,
    SystemManagement = 19,
    PermissionAssignment = 20,
    DeleteUserButton = 28,
};
}

// The captions of the menus and items that flags govern.
QStringList governedMenuCaptions();

// Before any login every flag counts as forbidden.
bool isForbidden(int flag);
// The tray item "进入销售" and the chooser's "销售前台": neither 销售管理 nor 销售 forbidden.
bool salesEntryAllowed();
// The tray item "权限设置": neither 系统管理 nor 操作员权限分配 forbidden.
bool permissionsEntryAllowed();

// Reads the flags of the current record of the main window's users table into forbiddenFlags,
// which the main window then shows in its menus and its two governed tray items.
void applyPermissions();
