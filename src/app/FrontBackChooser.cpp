/*
 * Offers the choice between the sales window and the back office, and reports it as the dialog's
 * result: accepted for sales, rejected for the back office. Escape and the close box reject too,
 * so they count as staying in the back office.
 */
#include "app/FrontBackChooser.h"

#include "app/Permissions.h"
#include "app/ShellHost.h"
#include "platform/Controls.h"
#include "platform/WindowNames.h"

#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton* pictureButton(const QString& caption, QStyle::StandardPixmap picture, QWidget* parent)
{
    auto* button = named(new QPushButton(parent->style()->standardIcon(picture), caption), caption);
    button->setIconSize(QSize(48, 48));
    button->setMinimumSize(260, 90);
    QFont font = button->font();
    font.setPointSize(font.pointSize() + 6);
    button->setFont(font);
    return button;
}

} // namespace

FrontBackChooser::FrontBackChooser(QWidget* parent)
    : QDialog(parent),
      salesButton(pictureButton(QStringLiteral("销售前台"), QStyle::SP_ComputerIcon, this)),
      backOfficeButton(pictureButton(QStringLiteral("后台管理"), QStyle::SP_DirHomeIcon, this))
{
    setObjectName(windowName::frontBackChooser);
    setWindowTitle(QStringLiteral("前台后台"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(salesButton);
    layout->addWidget(backOfficeButton);
    // The permission is read once, here, so the user's permissions must be applied before the
    // dialog is built.
    salesButton->setEnabled(salesEntryAllowed());
    connect(salesButton, &QPushButton::clicked, this, &FrontBackChooser::enterSalesFront);
    connect(backOfficeButton, &QPushButton::clicked, this, &FrontBackChooser::enterBackOffice);
}

void FrontBackChooser::enterSalesFront()
{
    // The slot is public and can be called without a click, so the button's state is tested again.
    if (!salesButton->isEnabled())
        return;
    if (ShellHost* shell = shellHost())
        shell->openSalesWindow();
    accept();
}

void FrontBackChooser::enterBackOffice() { reject(); }
