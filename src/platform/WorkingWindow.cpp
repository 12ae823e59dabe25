#include "platform/WorkingWindow.h"

#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {
WorkingWindowHost* currentHost = nullptr;
}

QString WorkingWindowHost::mainStatusText(int) const { return {}; }
void WorkingWindowHost::showMenusAndStatus() {}

WorkingWindowHost* workingWindowHost() { return currentHost; }
void setWorkingWindowHost(WorkingWindowHost* host) { currentHost = host; }

void copyMainStatusParts(StatusParts* parts)
{
    if (!currentHost)
        return;
    parts->setPartText(1, currentHost->mainStatusText(1));
    parts->setPartText(2, currentHost->mainStatusText(2));
}

WorkingWindow::WorkingWindow(const QString& className, const QString& caption)
    : ownStatus(new StatusParts(this)), bodyLayout(new QVBoxLayout)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addLayout(bodyLayout, 1);
    frame->addWidget(ownStatus);
    setObjectName(className);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    windowRegistry::add(this, className);
    ownStatus->setPartText(0, caption);
    copyMainStatusParts(ownStatus);
}

void WorkingWindow::leave()
{
    windowRegistry::remove(this);
    if (currentHost)
        currentHost->showMenusAndStatus();
}

void WorkingWindow::returnToMain()
{
    leave();
    hide();
    deleteLater();
}

void WorkingWindow::setOpeningFocus(QWidget* control)
{
    openingFocus = control;
    control->setFocus();
}

void WorkingWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (openingFocus)
        openingFocus->setFocus();
    openingFocus = nullptr;
}

void WorkingWindow::closeEvent(QCloseEvent* event)
{
    leave();
    event->accept();
}
