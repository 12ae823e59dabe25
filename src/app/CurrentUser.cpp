#include "app/CurrentUser.h"

#include "app/MainWindow.h"
#include "platform/StatusParts.h"
#include "store/Passwords.h"
#include "store/Store.h"
#include "store/StoreTable.h"

QString currentUserName;
QString currentUserPassword;
QString currentOperatorName;
QList<bool> forbiddenFlags;
QString loginCandidateName;
QString loginCandidatePassword;

void loadCurrentUser()
{
    MainWindow* main = MainWindow::instance();
    if (!main)
        return;
    const StoreTable& users = main->usersTable();
    currentUserName = users.readText(QStringLiteral("用户名"));
    currentUserPassword = users.readText(QStringLiteral("密码"));
    currentOperatorName = users.readText(QStringLiteral("姓名"));
    main->status()->setPartText(1, QStringLiteral("用户名：  ") + currentUserName);
    main->status()->setPartText(2, QStringLiteral("操作员：  ") + currentOperatorName);
}

bool findUserExactly(StoreTable& users, const QString& name)
{
    const Condition condition = equalsCondition(QStringLiteral("用户名"), name);
    users.moveFirst();
    while (users.find(condition)) {
        if (users.readText(QStringLiteral("用户名")) == name)
            return true;
        users.moveNext();
    }
    return false;
}

QString storedPasswordHash(const QString& password)
{
    const QString hash = hashPassword(password);
    if (hash.isEmpty())
        throw StoreError("no password hash could be made");
    return hash;
}
