/*
 * Lays out a window embedded in a host and tells the host when the window is left. Each resize
 * sets the status parts and then runs fitControls, which has the subclass place its controls,
 * measures them with controlsRect and repeats with less room until the scroll bars are settled.
 * Closing and returnToMain both go through leave, which unregisters the window before the host
 * acts.
 */
#include "platform/WorkingWindow.h"

#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Not owned; while it is null, no status parts are copied and leave notifies nobody.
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
    : ownStatus(new StatusParts(this)),
      scroller(new QScrollArea(this)),
      page(new QWidget),
      bodyLayout(new QVBoxLayout(page))
{
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(page);
    // A window embedded over another hides it whole, its status bar and the gaps between its
    // controls included.
    setAutoFillBackground(true);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(scroller, 1);
    frame->addWidget(ownStatus);
    setObjectName(className);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    windowRegistry::add(this, className);
    ownStatus->setPartText(0, caption);
    copyMainStatusParts(ownStatus);
}

void WorkingWindow::placeControls(int, int) {}

void WorkingWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ownStatus->fitToWidth(width());
    fitControls();
}

// A scroll bar that one direction needs takes room from the other, which may then need one too;
// each bar, once needed, stays, so this ends after three placings at most.
void WorkingWindow::fitControls()
{
    const int statusHeight = ownStatus->sizeHint().height();
    const int barWidth = scroller->verticalScrollBar()->sizeHint().width();
    const int barHeight = scroller->horizontalScrollBar()->sizeHint().height();
    bool down = false;
    bool across = false;
    // Take a window of 800 by 600, a status bar of 20, bars of 16 and controls reaching 790 by
    // 700. The first room, 800 by 580, needs the vertical bar; 784 by 580 then needs the
    // horizontal one; 784 by 564 changes nothing, and the page becomes 790 by 700.
    for (;;) {
        const QSize room(width() - (down ? barWidth : 0), height() - statusHeight - (across ? barHeight : 0));
        placeControls(room.width(), room.height() + statusHeight);
        const QRect covered = controlsRect();
        // right() is the last pixel covered, hence the 1; with no controls it is -1 and the size
        // comes to 0.
        const QSize needed(covered.right() + 1, covered.bottom() + 1);
        const bool needsDown = down || needed.height() > room.height();
        const bool needsAcross = across || needed.width() > room.width();
        if (needsDown == down && needsAcross == across) {
            page->resize(needed.expandedTo(room));
            return;
        }
        down = needsDown;
        across = needsAcross;
    }
}

// What the controls cover of the page: the windows place them on widgets that fill the body.
QRect WorkingWindow::controlsRect() const
{
    QRect covered;
    // Only the children of each holder count: a holder fills the page, so measuring it would keep
    // a page once enlarged from shrinking.
    for (const QWidget* holder : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        covered |= holder->childrenRect().translated(holder->pos());
    return covered;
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
    // Deferred, since the call may come from a control inside this window that is still emitting
    // its signal.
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
    // Later showings leave the focus where it is.
    openingFocus = nullptr;
}

void WorkingWindow::closeEvent(QCloseEvent* event)
{
    leave();
    event->accept();
}
