#include "platform/WorkingWindow.h"

#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {
WorkingWindowHost* currentHost = nullptr;
}

WorkingWindowHost* workingWindowHost() { return currentHost; }
void setWorkingWindowHost(WorkingWindowHost* host) { currentHost = host; }

WorkingWindow::WorkingWindow(const QString& className, const QString& caption)
    : status(new StatusParts(this)), bodyLayout(new QVBoxLayout)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addLayout(bodyLayout, 1);
    frame->addWidget(status);
    setObjectName(className);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    windowRegistry::add(this, className);
    status->setPartText(0, caption);
    if (currentHost) {
        status->setPartText(1, currentHost->mainStatusText(1));
        status->setPartText(2, currentHost->mainStatusText(2));
    }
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

void WorkingWindow::closeEvent(QCloseEvent* event)
{
    leave();
    event->accept();
}
