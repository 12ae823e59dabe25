#include "app/UserRegistrationWindow.h"

#include "app/CurrentUser.h"
#include "forms/FormChecks.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "store/Tables.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace accountForm {

// The form's widget becomes the box's Qt parent and deletes it, so callers keep the returned
// pointer only for access. When masked is set, the typed text is hidden on screen but text() still
// returns it in full.
QLineEdit* addBox(QFormLayout* form, const QString& name, const QString& caption, bool masked)
{
    auto* box = named(new QLineEdit, name, caption);
    if (masked)
        box->setEchoMode(QLineEdit::Password);
    form->addRow(caption, box);
    return box;
}

// The list must not be empty, since its first box receives the focus. For two differing passwords
// both are cleared and typing resumes in the first.
void clearForRetry(const QList<QLineEdit*>& boxes)
{
    for (QLineEdit* box : boxes)
        box->clear();
    boxes.first()->setFocus();
}

} // namespace accountForm

UserRegistrationWindow::UserRegistrationWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(windowName::userRegistration);
    setWindowTitle(QStringLiteral("用户注册"));
    setModal(true);
    auto* form = new QFormLayout;
    userNameBox = accountForm::addBox(form, QStringLiteral("编辑框1"), QStringLiteral("用户名："), false);
    passwordBox = accountForm::addBox(form, QStringLiteral("编辑框2"), QStringLiteral("密码："), true);
    confirmBox = accountForm::addBox(form, QStringLiteral("编辑框3"), QStringLiteral("确认密码："), true);
    operatorNameBox = accountForm::addBox(form, QStringLiteral("编辑框4"), QStringLiteral("姓名："), false);

    auto* registerButton = named(new QPushButton(QStringLiteral("注册")), QStringLiteral("注册"));
    auto* resetButton = named(new QPushButton(QStringLiteral("重置")), QStringLiteral("重置"));
    registerButton->setDefault(true);
    connect(registerButton, &QPushButton::clicked, this, &UserRegistrationWindow::registerUser);
    connect(resetButton, &QPushButton::clicked, this, &UserRegistrationWindow::clearRegistrationBoxes);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(registerButton);
    buttons->addWidget(resetButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("版本 V1.0")), 0, Qt::AlignRight);

    // initUserRegistrationWindow
    userNameBox->setFocus();
    users.openStoreTable(tables::users::table);
}

void UserRegistrationWindow::registerUser()
{
    if (!requiredBoxesFilled(this, {{userNameBox, QStringLiteral("请输入用户名")},
                                    {passwordBox, QStringLiteral("请输入密码")},
                                    {confirmBox, QStringLiteral("请输入确认密码")},
                                    {operatorNameBox, QStringLiteral("请输入姓名")}}))
        return;
    if (confirmBox->text() != passwordBox->text()) {
        services::inform(this, QStringLiteral("密码不一致"));
        accountForm::clearForRetry({passwordBox, confirmBox});
        return;
    }
    const QString name = userNameBox->text();
    if (users.findFirst(tables::users::userName, name)) {
        services::inform(this, QStringLiteral("此用户已存在"));
        accountForm::clearForRetry({userNameBox});
        return;
    }
    // The permission flags keep the table's defaults: everything forbidden.
    const bool saved = transactOrReport(this, [&] {
        users.addNew();
        users.writeText(tables::users::userName, name);
        users.writeText(tables::users::password, storedPasswordHash(passwordBox->text()));
        users.writeText(tables::users::fullName, operatorNameBox->text());
        users.update();
    });
    if (!saved)
        return;
    services::inform(this, QStringLiteral("注册成功"));
    accept();
}

// Unlike the reset in personal settings, this empties the name boxes as well.
void UserRegistrationWindow::clearRegistrationBoxes()
{
    for (QLineEdit* box : {userNameBox, passwordBox, confirmBox, operatorNameBox})
        box->clear();
}
