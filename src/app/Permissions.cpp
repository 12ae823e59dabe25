#include "app/Permissions.h"

#include "app/CurrentUser.h"
#include "app/ShellHost.h"
#include "store/Schema.h"
#include "store/StoreTable.h"

#include <QHash>

const QList<PermissionFlag>& permissionFlags()
{
    static const QList<PermissionFlag> flags = [] {
        // Each box is captioned like the field it sets, except these two.
        const QHash<QString, QString> captions = {{QStringLiteral("恢复数据"), QStringLiteral("备份数据")},
                                                  {QStringLiteral("权限设置窗口删除按钮"), QStringLiteral("删除用户")}};
        QList<PermissionFlag> list;
        for (const QString& field : tables::users::permissions())
            list.append({field, captions.value(field, field)});
        return list;
    }();
    return flags;
}

QStringList governedMenuCaptions()
{
    QStringList captions;
    // Stops before position 28, the delete button, which is no menu item; positions 0 to 27
    // remain.
    for (int i = 0; i < flag::DeleteUserButton; ++i)
        captions.append(permissionFlags().at(i).caption);
    return captions;
}

// A position beyond the list counts as forbidden: with an empty list, 0 >= 0 already holds.
// Negative positions must not be passed.
bool isForbidden(int flag) { return flag >= forbiddenFlags.size() || forbiddenFlags.at(flag); }

bool salesEntryAllowed() { return !isForbidden(flag::SalesManagement) && !isForbidden(flag::Sales); }

bool permissionsEntryAllowed()
{
    return !isForbidden(flag::SystemManagement) && !isForbidden(flag::PermissionAssignment);
}

void applyPermissions()
{
    ShellHost* shell = shellHost();
    if (!shell)
        return;
    const StoreTable& users = shell->usersTable();
    // Without a user row nothing is allowed.
    const bool onUser = users.atRecord();
    forbiddenFlags.clear();
    for (const PermissionFlag& permission : permissionFlags())
        forbiddenFlags.append(!onUser || users.readLogical(permission.field));
    shell->showPermissions();
}
