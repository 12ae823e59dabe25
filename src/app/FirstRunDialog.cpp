/*
 * Decides at start-up whether the program has a usable store, and collects the shop and
 * administrator data when one must be made. prepareStore is the entry: it checks the data folder,
 * then the settings, then gets a store by import or by the dialog, and finally tests that store.
 * Each step relies on the one before it, since the store password comes from the settings. The
 * first step that fails ends the sequence with false.
 */
#include "app/FirstRunDialog.h"

#include "app/LegacyImportDialog.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "store/Store.h"
#include "store/StoreOpening.h"

#include <QDialogButtonBox>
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
    // The button runs createStore, not accept, so the dialog stays open with its entries whenever
    // a check or a write fails.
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
    // Unlike the shop and administrator names, the password is not trimmed: spaces count as part
    // of it, and one made of spaces alone passes this check.
    if (passwordBox->text().isEmpty())
        return services::inform(this, QStringLiteral("请输入密码"));
    if (confirmBox->text() != passwordBox->text()) {
        passwordBox->clear();
        confirmBox->clear();
        passwordBox->setFocus();
        return services::inform(this, QStringLiteral("密码不一致"));
    }
    // The shop name is saved before the store is made, so a settings file that cannot be written
    // leaves no store behind. If the store then fails, the user can press the button again and the
    // name is simply saved once more.
    if (!settings::setValue(QStringLiteral("shopName"), shop))
        return services::showError(this, QStringLiteral("无法保存设置文件“%1”").arg(settings::settingsPath()));
    if (!store::createStore(store::storePath(), settings::storeDatabasePassword(), nameBox->text().trimmed(),
                            passwordBox->text()))
        return services::showError(this, QStringLiteral("无法创建数据库"));
    accept();
}

namespace {

QString whyStoreCannotOpen(StoreProblem problem)
{
    switch (problem) {
    case StoreProblem::NotWritable:
        return QStringLiteral("程序不能写入数据文件夹“%1”或其中的数据库文件。").arg(settings::dataFolder());
    case StoreProblem::WrongPassword:
        return QStringLiteral("store.ini 中的存储密码（storeDatabasePassword）打不开它：密码不对，或者文件已损坏。");
    case StoreProblem::MissingPassword:
        return QStringLiteral("它已加密或已损坏，而 store.ini 中没有存储密码（storeDatabasePassword）。");
    default:
        return QStringLiteral("文件已损坏，或者不是本程序的数据库。");
    }
}

// Ends the start with one message, leaving the store file as it is.
bool refuseStart(StoreProblem problem)
{
    // The three values go into one arg call, which fills the places in a single pass; with chained
    // calls, a "%2" inside a path would be taken for a place to fill.
    services::showError(nullptr, QStringLiteral("无法打开数据库“%1”：%2\n程序没有改动这个文件，现在退出。备份文件夹：%3")
                                     .arg(store::storePath(), whyStoreCannotOpen(problem), settings::backupFolder()));
    return false;
}

bool createOrImportStore()
{
    // A failed import must not fall through to an empty new store.
    if (legacyStoreWaiting())
        return importLegacyStoreIfPresent(nullptr);
    FirstRunDialog dialog;
    // An accepted dialog is not enough on its own: the store file must really be there before
    // prepareStore goes on to check it.
    return services::openModal(&dialog) == QDialog::Accepted && store::storeExists();
}

} // namespace

bool prepareStore()
{
    if (!settings::prepareDataFolder())
        return refuseStart(StoreProblem::NotWritable);
    // Settings are examined before any store work, because an unreadable file would yield no
    // reliable store password for creating or opening one.
    const QString settingsProblem = settings::readProblem();
    if (!settingsProblem.isEmpty()) {
        services::showError(nullptr, QStringLiteral("无法读取设置文件“%1”：%2。\n程序没有改动任何文件，现在退出。")
                                         .arg(settings::settingsPath(), settingsProblem));
        return false;
    }
    if (!store::storeExists() && !createOrImportStore())
        return false;
    // A store just created or imported passes through the same check as an old one, so true means
    // that this very file was tested in this run.
    const StoreProblem problem = store::checkStore(store::storePath(), settings::storeDatabasePassword());
    return problem == StoreProblem::None || refuseStart(problem);
}
