#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class StoreTable;

// The logged-in user, for the whole run. All start empty; a later login overwrites them.
extern QString currentUserName;
extern QString currentUserPassword;   // the stored 密码 value
extern QString currentOperatorName;
extern QList<bool> forbiddenFlags;    // the 29 permission flags, true = forbidden

// The row the login window found for the typed name.
extern QString loginCandidateName;
extern QString loginCandidatePassword;

// From the current record of the main window's users table: the globals above, shown then in
// parts 1 and 2 of the main status bar.
void loadCurrentUser();

// Every 用户名 of the table, in table order.
QStringList userNames(const StoreTable& users);

// Makes the row whose 用户名 equals name exactly the current one. The store compares names
// without regard to letter case, so rows that differ only in case are passed over.
bool findUserExactly(StoreTable& users, const QString& name);

// The hash to store for a new password. Throws StoreError when none can be made, so the
// transaction that writes it changes nothing.
QString storedPasswordHash(const QString& password);
