#include "app/Permissions.h"

#include "app/CurrentUser.h"
#include "app/MainWindow.h"
#include "app/PermissionsWindow.h"
#include "platform/WindowRegistry.h"
#include "store/Schema.h"

#include <QAction>

const QList<PermissionFlag>& permissionFlags()
{
    static const QList<PermissionFlag> flags = [] {
        // Each box is captioned like the field it sets, except these two.
        const QHash<QString, QString> captions = {{QStringLiteral("恢复数据"), QStringLiteral("备份数据")},
                                                  {QStringLiteral("权限设置窗口删除按钮"), QStringLiteral("删除用户")}};
        QList<PermissionFlag> list;
        for (const QString& field : permissionFields())
            list.append({field, captions.value(field, field)});
        return list;
    }();
    return flags;
}

QStringList governedMenuCaptions()
{
    QStringList captions;
    for (int i = 0; i < flag::DeleteUserButton; ++i)
        captions.append(permissionFlags().at(i).caption);
    return captions;
}

bool isForbidden(int flag) { return flag >= forbiddenFlags.size() || forbiddenFlags.at(flag); }

bool salesEntryAllowed() { return !isForbidden(flag::SalesManagement) && !isForbidden(flag::Sales); }

bool permissionsEntryAllowed()
{
    return !isForbidden(flag::SystemManagement) && !isForbidden(flag::PermissionAssignment);
}

void applyPermissions()
{
    MainWindow* main = MainWindow::instance();
    if (!main)
        return;
    const StoreTable& users = main->usersTable();
    // Without a user row nothing is allowed.
    const bool onUser = users.atRecord();
    forbiddenFlags.clear();
    for (const PermissionFlag& permission : permissionFlags())
        forbiddenFlags.append(!onUser || users.readLogical(permission.field));

    const QStringList captions = governedMenuCaptions();
    for (int i = 0; i < captions.size(); ++i)
        main->menuAction(captions.at(i))->setEnabled(!forbiddenFlags.at(i));
    main->trayAction(QStringLiteral("进入销售"))->setEnabled(salesEntryAllowed());
    main->trayAction(QStringLiteral("权限设置"))->setEnabled(permissionsEntryAllowed());
    if (auto* window = windowRegistry::firstLoadedAs<PermissionsWindow>({QStringLiteral("PermissionsWindow")}))
        window->setDeleteAllowed(!isForbidden(flag::DeleteUserButton));
}
