#include "app/FirstRunDialog.h"

#include "app/LegacyImportDialog.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "store/Store.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

FirstRunDialog::FirstRunDialog(QWidget* parent)
    : QDialog(parent),
      shopBox(named(new QLineEdit(QStringLiteral("蓝麓商店")), QStringLiteral("商店名称"), QStringLiteral("商店名称："))),
      nameBox(named(new QLineEdit, QStringLiteral("管理员姓名"), QStringLiteral("管理员姓名："))),
      passwordBox(named(new QLineEdit, QStringLiteral("密码"), QStringLiteral("密码："))),
      confirmBox(named(new QLineEdit, QStringLiteral("确认密码"), QStringLiteral("确认密码：")))
{
    setObjectName(QStringLiteral("FirstRunDialog"));
    setWindowTitle(QStringLiteral("初始设置"));
    setMinimumWidth(380);
    passwordBox->setEchoMode(QLineEdit::Password);
    confirmBox->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("商店名称："), shopBox);
    form->addRow(QStringLiteral("管理员姓名："), nameBox);
    form->addRow(QStringLiteral("管理员“管理员”的密码："), passwordBox);
    form->addRow(QStringLiteral("确认密码："), confirmBox);
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = named(buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole), QStringLiteral("确定"));
    QPushButton* cancel = named(buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole), QStringLiteral("取消"));
    form->addRow(buttons);
    connect(ok, &QPushButton::clicked, this, &FirstRunDialog::createStore);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FirstRunDialog::createStore()
{
    const QString shop = shopBox->text().trimmed();
    if (shop.isEmpty())
        return services::inform(this, QStringLiteral("请输入商店名称"));
    if (nameBox->text().trimmed().isEmpty())
        return services::inform(this, QStringLiteral("请输入姓名"));
    if (passwordBox->text().isEmpty())
        return services::inform(this, QStringLiteral("请输入密码"));
    if (confirmBox->text() != passwordBox->text()) {
        passwordBox->clear();
        confirmBox->clear();
        passwordBox->setFocus();
        return services::inform(this, QStringLiteral("密码不一致"));
    }
    QDir().mkpath(settings::dataFolder());
    settings::setValue(QStringLiteral("shopName"), shop);
    if (!store::createStore(store::storePath(), settings::storeDatabasePassword(), nameBox->text().trimmed(),
                            passwordBox->text()))
        return services::showError(this, QStringLiteral("无法创建数据库"));
    accept();
}

bool prepareStore()
{
    if (store::storeExists())
        return true;
    // A failed import must not fall through to an empty new store.
    if (legacyStoreWaiting())
        return importLegacyStoreIfPresent(nullptr);
    FirstRunDialog dialog;
    return services::openModal(&dialog) == QDialog::Accepted && store::storeExists();
}
