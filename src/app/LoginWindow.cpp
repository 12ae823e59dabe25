#include "app/LoginWindow.h"

#include "app/CurrentUser.h"
#include "app/MainWindow.h"
#include "app/Permissions.h"
#include "app/VersionCheck.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "store/Passwords.h"
#include "store/Store.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTimer>

UserNameBox::UserNameBox(const QString& boxName, const QString& listName, QWidget* parent)
    : QWidget(parent),
      nameList(named(new QComboBox(this), listName)),
      nameBox(named(new QLineEdit(this), boxName, QStringLiteral("用户名：")))
{
    setMinimumWidth(160);
    setFixedHeight(nameList->sizeHint().height());
    setFocusProxy(nameBox);
    connect(nameList, &QComboBox::activated, this, &UserNameBox::copyChosenName);
}

QString UserNameBox::text() const { return nameBox->text(); }

void UserNameBox::clear() { nameBox->clear(); }

void UserNameBox::fill(const StoreTable& users)
{
    for (const QVariantList& row : users.readRows({QStringLiteral("用户名")}))
        nameList->addItem(row.at(0).toString());
}

void UserNameBox::copyChosenName()
{
    nameBox->setText(nameList->currentText());
    emit chosen();
}

void UserNameBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    nameList->setGeometry(rect());
    QStyleOptionComboBox option;
    option.initFrom(nameList);
    const QRect arrow =
        nameList->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, nameList);
    nameBox->setGeometry(0, 0, qMax(0, arrow.left()), height());
    nameBox->raise();
}

LoginWindow::LoginWindow(QWidget* parent)
    : QDialog(parent),
      userName(new UserNameBox(QStringLiteral("编辑框1"), QStringLiteral("组合框1"), this)),
      passwordBox(named(new QLineEdit(this), QStringLiteral("编辑框2"), QStringLiteral("密码：")))
{
    setObjectName(QStringLiteral("LoginWindow"));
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
    if (MainWindow* main = MainWindow::instance())
        main->loginTimer()->stop();
    if (users.openStoreTable(QStringLiteral("用户表")))
        fillLoginUserList();
}

void LoginWindow::fillLoginUserList() { userName->fill(users); }

void LoginWindow::login()
{
    const QString name = userName->text();
    const QString password = passwordBox->text();
    if (name.isEmpty()) {
        services::inform(this, QStringLiteral("请输入用户名"));
        return;
    }
    if (password.isEmpty()) {
        services::inform(this, QStringLiteral("请输入密码"));
        return;
    }
    users.moveFirst();
    if (!users.find(equalsCondition(QStringLiteral("用户名"), name)))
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
    loginCandidateName = users.readText(QStringLiteral("用户名"));
    loginCandidatePassword = users.readText(QStringLiteral("密码"));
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
    store::transactOrReport(this, [&] {
        users.writeText(QStringLiteral("密码"), storedPasswordHash(password));
        users.update();
    });
}

// The user's row in the main window's users table becomes the current user. False when that
// table cannot find it: nothing is applied then.
bool LoginWindow::takeCurrentUser()
{
    MainWindow* main = MainWindow::instance();
    if (!main || !findUserExactly(main->usersTable(), loginCandidateName))
        return false;
    applyPermissions();
    loadCurrentUser();
    showShopNameTitle();
    files::makePrivateFolder(settings::backupFolder());
    checkForNewVersion(this);
    for (const char* item : {"打开管理系统", "隐藏系统", "退出"})
        main->trayAction(QString::fromUtf8(item))->setEnabled(true);
    return true;
}

void LoginWindow::quitFromLogin()
{
    quitting = true;
    QDialog::reject();
}

// The close box and Escape end the program like "退出".
void LoginWindow::reject() { quitFromLogin(); }

void showShopNameTitle()
{
    if (MainWindow* main = MainWindow::instance())
        main->setWindowTitle(settings::shopName() + QStringLiteral("管理系统"));
}

void openLoginWindow()
{
    QPointer<MainWindow> main = MainWindow::instance();
    // On the heap: should the main window be destroyed while the login runs (an accepted
    // update), the login window goes with it.
    QPointer<LoginWindow> window = new LoginWindow(main);
    services::openModal(window);
    const bool quit = window && window->quitRequested();
    delete window;
    if (quit && main)
        main->exitProgram();
}
