/*
 * Keeps the logged-in user in globals, and offers the user lookups and password hashing that go
 * with them. A login first moves the shell's users table to the right row with findUserExactly;
 * loadCurrentUser then copies whatever row is current there, so the order matters.
 */
#include "app/CurrentUser.h"

#include "app/ShellHost.h"
#include "store/Passwords.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

QString currentUserName;
QString currentUserPassword;
QString currentOperatorName;
QList<bool> forbiddenFlags;
QString loginCandidateName;
QString loginCandidatePassword;

void loadCurrentUser()
{
    ShellHost* shell = shellHost();
    // Without a shell the globals keep their earlier values.
    if (!shell)
        return;
    const StoreTable& users = shell->usersTable();
    currentUserName = users.readText(tables::users::userName);
    currentUserPassword = users.readText(tables::users::password);
    currentOperatorName = users.readText(tables::users::fullName);
    shell->showCurrentUser();
}

QStringList userNames(const StoreTable& users)
{
    QStringList names;
    for (const QVariantList& row : users.readRows({tables::users::userName}))
        names.append(row.at(0).toString());
    return names;
}

bool findUserExactly(StoreTable& users, const QString& name)
{
    const Condition condition = equalsCondition(tables::users::userName, name);
    users.moveFirst();
    while (users.find(condition)) {
        if (users.readText(tables::users::userName) == name)
            return true;
        // Steps off the near match, or the next find would stop at it again.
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
