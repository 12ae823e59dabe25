/*
 * Asks for a name and password, checks them against the users table, and hands an accepted user to
 * the shell. login runs the checks in order and stops at the first that fails; the row found is
 * kept in the loginCandidate globals, from which takeCurrentUser finds the same user in the main
 * window's own table. openLoginWindow runs the dialog and ends the program if the user chose to
 * quit.
 */
#include "app/LoginWindow.h"

#include "app/CurrentUser.h"
#include "app/Permissions.h"
#include "app/ShellHost.h"
#include "app/VersionCheck.h"
#include "forms/FormChecks.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/FormBoxes.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/WindowNames.h"
#include "store/Passwords.h"
#include "store/Tables.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

LoginWindow::LoginWindow(QWidget* parent)
    : QDialog(parent),
      userName(new BoxOverList(QStringLiteral("编辑框1"), QStringLiteral("组合框1"), QStringLiteral("用户名："), this)),
      passwordBox(named(new QLineEdit(this), QStringLiteral("编辑框2"), QStringLiteral("密码：")))
{
    setObjectName(windowName::login);
    setWindowTitle(QStringLiteral("用户登录"));
    setModal(true);
    passwordBox->setEchoMode(QLineEdit::Password);

    auto* loginButton = named(new QPushButton(QStringLiteral("登录")), QStringLiteral("登录"));
    auto* quitButton = named(new QPushButton(QStringLiteral("退出")), QStringLiteral("退出"));
    loginButton->setDefault(true);
    connect(loginButton, &QPushButton::clicked, this, &LoginWindow::login);
    connect(quitButton, &QPushButton::clicked, this, &LoginWindow::quitFromLogin);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("用户名：")), 0, 0);
    layout->addWidget(userName, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("密码：")), 1, 0);
    layout->addWidget(passwordBox, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(loginButton);
    buttons->addWidget(quitButton);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("版本 V1.0")), 3, 0, 1, 2, Qt::AlignRight);

    // initLoginWindow
    userName->setFocus();
    resize(340, 168);
    // The main window's timer opens this dialog; stopping it here keeps it from opening another
    // one.
    if (ShellHost* shell = shellHost())
        shell->stopLoginTimer();
    if (users.openStoreTable(tables::users::table))
        fillLoginUserList();
}

void LoginWindow::fillLoginUserList() { userName->setItems(userNames(users)); }

void LoginWindow::login()
{
    if (!requiredBoxesFilled(this, {{userName->box(), QStringLiteral("请输入用户名")},
                                    {passwordBox, QStringLiteral("请输入密码")}}))
        return;
    const QString name = userName->text();
    const QString password = passwordBox->text();
    if (!users.findFirst(tables::users::userName, name))
        return;
    // The store finds names in any letter case; only the exact name may log in.
    if (!findUserExactly(users, name)) {
        refuseLogin();
        return;
    }
    readLoginCandidate();
    if (!passwordMatches(loginCandidatePassword, password)) {
        refuseLogin();
        return;
    }
    // A stored value that is not a hash is the plain password. It has just matched, so the typed
    // text is hashed and takes its place; the outcome of that write is not looked at here.
    if (!isPasswordHash(loginCandidatePassword))
        upgradePlainPassword(password);
    if (!takeCurrentUser()) {
        refuseLogin();
        return;
    }
    accept();
}

void LoginWindow::readLoginCandidate()
{
    loginCandidateName = users.readText(tables::users::userName);
    loginCandidatePassword = users.readText(tables::users::password);
}

void LoginWindow::refuseLogin()
{
    services::inform(this, QStringLiteral("用户名或密码错误"));
    userName->clear();
    passwordBox->clear();
    userName->setFocus();
}

void LoginWindow::upgradePlainPassword(const QString& password)
{
    transactOrReport(this, [&] {
        users.writeText(tables::users::password, storedPasswordHash(password));
        users.update();
    });
}

// The user's row in the main window's users table becomes the current user. False when that
// table cannot find it: nothing is applied then.
bool LoginWindow::takeCurrentUser()
{
    ShellHost* shell = shellHost();
    // This is a second table object with its own current record. Moving it to the user's row has
    // to come before loadCurrentUser, which reads that record.
    if (!shell || !findUserExactly(shell->usersTable(), loginCandidateName))
        return false;
    applyPermissions();
    loadCurrentUser();
    shell->showShopTitle();
    files::makePrivateFolder(settings::backupFolder());
    checkForNewVersion(this);
    shell->enableTrayMenu();
    return true;
}

void LoginWindow::quitFromLogin()
{
    // Set before the dialog closes, so that openLoginWindow can tell quitting from an accepted
    // login.
    quitting = true;
    // The base version is called because this class's reject comes back here and would recurse
    // without end.
    QDialog::reject();
}

// The close box and Escape end the program like "退出".
void LoginWindow::reject() { quitFromLogin(); }

void openLoginWindow()
{
    ShellHost* shell = shellHost();
    QPointer<QWidget> main = shell ? shell->frame() : nullptr;
    // On the heap: should the main window be destroyed while the login runs (an accepted
    // update), the login window goes with it.
    QPointer<LoginWindow> window = new LoginWindow(main);
    services::openModal(window);
    // The pointer is null if the main window took the dialog with it; quit is then false, and
    // deleting null does nothing.
    const bool quit = window && window->quitRequested();
    delete window;
    // main is tested again because the main window may be gone by now.
    if (quit && main)
        shell->exitProgram();
}
