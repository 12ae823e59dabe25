#include "app/PersonalSettingsWindow.h"

#include "app/CurrentUser.h"
#include "app/ShellHost.h"
#include "app/UserRegistrationWindow.h"
#include "forms/FormChecks.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "store/Passwords.h"
#include "store/Tables.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PersonalSettingsWindow::PersonalSettingsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(windowName::personalSettings);
    setWindowTitle(QStringLiteral("操作员个人设置"));
    setModal(true);
    auto* passwordGroup = new QGroupBox(QStringLiteral("密码修改"));
    auto* passwordForm = new QFormLayout(passwordGroup);
    oldPasswordBox = accountForm::addBox(passwordForm, QStringLiteral("编辑框1"), QStringLiteral("原密码："), true);
    newPasswordBox = accountForm::addBox(passwordForm, QStringLiteral("编辑框2"), QStringLiteral("新密码："), true);
    confirmBox = accountForm::addBox(passwordForm, QStringLiteral("编辑框3"), QStringLiteral("确认新密码："), true);
    auto* nameGroup = new QGroupBox(QStringLiteral("姓名修改"));
    auto* nameForm = new QFormLayout(nameGroup);
    operatorNameBox = accountForm::addBox(nameForm, QStringLiteral("编辑框4"), QStringLiteral("姓名："), false);

    auto* saveButton = named(new QPushButton(QStringLiteral("保存")), QStringLiteral("保存"));
    auto* resetButton = named(new QPushButton(QStringLiteral("重置")), QStringLiteral("重置"));
    saveButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &PersonalSettingsWindow::savePersonalSettings);
    connect(resetButton, &QPushButton::clicked, this, &PersonalSettingsWindow::clearPasswordBoxes);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(resetButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(passwordGroup);
    layout->addWidget(nameGroup);
    layout->addLayout(buttons);

    // initPersonalSettingsWindow
    users.openStoreTable(tables::users::table);
}

void PersonalSettingsWindow::savePersonalSettings()
{
    if (!requiredBoxesFilled(this, {{oldPasswordBox, QStringLiteral("请输入原密码")},
                                    {newPasswordBox, QStringLiteral("请输入新密码")},
                                    {confirmBox, QStringLiteral("请输入确认新密码")}}))
        return;
    if (confirmBox->text() != newPasswordBox->text()) {
        services::inform(this, QStringLiteral("新密码不一致"));
        accountForm::clearForRetry({newPasswordBox, confirmBox});
        return;
    }
    if (!passwordMatches(currentUserPassword, oldPasswordBox->text())) {
        services::inform(this, QStringLiteral("原密码错误"));
        accountForm::clearForRetry({oldPasswordBox});
        return;
    }
    if (!findUserExactly(users, currentUserName))
        return;
    const QString operatorName = operatorNameBox->text();
    const bool saved = transactOrReport(this, [&] {
        users.writeText(tables::users::password, storedPasswordHash(newPasswordBox->text()));
        if (!operatorName.isEmpty())
            users.writeText(tables::users::fullName, operatorName);
        users.update();
    });
    if (!saved)
        return;
    services::inform(this, QStringLiteral("修改成功"));
    ShellHost* shell = shellHost();
    if (!shell || !findUserExactly(shell->usersTable(), currentUserName))
        return;
    loadCurrentUser();
    accept();
}

// The name box is left as it is, since only the passwords are reset.
void PersonalSettingsWindow::clearPasswordBoxes()
{
    for (QLineEdit* box : {oldPasswordBox, newPasswordBox, confirmBox})
        box->clear();
}
