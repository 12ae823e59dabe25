/*
 * Keeps the logged-in user in globals and supplies the lookups on user rows that fill them. The
 * order of calls matters: findUserExactly has to make the right row current in the main window's
 * table before loadCurrentUser, which reads whichever record is current there.
 */
#include "app/CurrentUser.h"

#include "app/ShellHost.h"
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
    ShellHost* shell = shellHost();
    if (!shell)
        return;
    const StoreTable& users = shell->usersTable();
    currentUserName = users.readText(QStringLiteral("用户名"));
    currentUserPassword = users.readText(QStringLiteral("密码"));
    currentOperatorName = users.readText(QStringLiteral("姓名"));
    shell->showCurrentUser();
}

QStringList userNames(const StoreTable& users)
{
    QStringList names;
    for (const QVariantList& row : users.readRows({QStringLiteral("用户名")}))
        names.append(row.at(0).toString());
    return names;
}

// With rows "Admin" and "admin" and the name "admin", the first hit fails the exact comparison,
// moveNext steps past it, and the second hit returns true.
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
