#pragma once
#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;
class StatusParts;

// What a working window needs of the window that embeds it; the main window overrides each
// routine, which otherwise gives no text and does nothing.
class WorkingWindowHost {
public:
    virtual ~WorkingWindowHost() = default;
    virtual QString mainStatusText(int part) const;
    virtual void showMenusAndStatus();
};

WorkingWindowHost* workingWindowHost();
void setWorkingWindowHost(WorkingWindowHost* host);
// Parts 1 and 2 of the main status bar into a window's own, when there is a main window.
void copyMainStatusParts(StatusParts* parts);

// A window embedded in the main window: it registers under its class name, copies parts 1
// and 2 of the main status bar into its own, and gives the menus back when it is left.
//
// Its controls lie on a page above the status bar. On every size change the status parts take
// their shares of the width and the window places its controls for its size (placeControls);
// where they reach beyond the window, the page scrolls, and they are placed again for the size
// less the scroll bars, so that every control can be reached.
class WorkingWindow : public QWidget {
    Q_OBJECT
public:
    WorkingWindow(const QString& className, const QString& caption);

    StatusParts* statusParts() const { return ownStatus; }
    // Where a window puts its controls, on the page above the status bar.
    QVBoxLayout* body() const { return bodyLayout; }

public slots:
    // "返回": show the main menus and status bar again and destroy this window.
    void returnToMain();

protected:
    // Gives control the focus now and again when the window is first shown: embedding re-parents
    // the window, which takes the focus from it.
    void setOpeningFocus(QWidget* control);

    // Places the controls for a window of this width and height (the status bar included).
    virtual void placeControls(int width, int height);
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitControls();
    QRect controlsRect() const;
    void leave();

    StatusParts* ownStatus;
    QScrollArea* scroller;
    QWidget* page;
    QVBoxLayout* bodyLayout;
    QPointer<QWidget> openingFocus;
};
