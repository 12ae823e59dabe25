#pragma once
#include "store/StoreTable.h"

class QWidget;

// What the login, the account windows and the version check need of the main window, which
// implements it as WorkingWindowHost serves the working windows: the users table through which
// they reach the logged-in user's row, and the places where the main window shows what they
// change. The main window overrides each routine, which otherwise does nothing.
class ShellHost {
public:
    virtual ~ShellHost();

    StoreTable& usersTable() { return users; }

    virtual QWidget* frame();  // the main window itself
    virtual void stopLoginTimer();
    // Status parts 1 and 2 show currentUserName and currentOperatorName.
    virtual void showCurrentUser();
    // The menus and the two governed tray items follow forbiddenFlags.
    virtual void showPermissions();
    // The title becomes shopName + "管理系统".
    virtual void showShopTitle();
    virtual void enableTrayMenu();
    virtual void openSalesWindow();
    virtual void exitProgram();

private:
    StoreTable users;
};

// The main window while it exists; null before and after.
ShellHost* shellHost();
void setShellHost(ShellHost* host);
