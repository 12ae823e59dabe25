/*
 * Declares the main window in its three roles: the Qt frame, the host that working windows ask for
 * status text and menus, and the shell that account windows reach through shellHost(). Account
 * code changes shared session state first and then calls a show routine here, so the window
 * displays that state and does not own it. QMainWindow has to stay the first base, because moc
 * requires the QObject class to lead the list.
 */
#pragma once
#include "app/ShellHost.h"
#include "platform/WorkingWindow.h"

#include <QMainWindow>
#include <QSystemTrayIcon>

class QMenu;
class QTimer;
class StatusParts;

// The program's frame: eight menus, the status bar, the tray icon and menu, and the
// working windows it embeds. The program ends when it is destroyed.
class MainWindow : public QMainWindow, public WorkingWindowHost, public ShellHost {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    static const QString programName;
    static const QStringList topMenuCaptions;
    static const QStringList workingWindowOrder;

    StatusParts* status() const { return statusBarParts; }
    QTimer* loginTimer() const { return timer; }
    QMenu* topMenu(const QString& caption) const;
    QMenu* trayMenu() const { return tray; }
    // A menu item, a top-level menu's own action, or a tray item, by its caption.
    QAction* menuAction(const QString& caption) const;
    QAction* trayAction(const QString& caption) const;
    bool menusShown() const;

    void embedWorkingWindow(QWidget* window);

    // WorkingWindowHost
    QString mainStatusText(int part) const override;
    void showMenusAndStatus() override;

    // ShellHost
    QWidget* frame() override { return this; }
    void stopLoginTimer() override;
    void showCurrentUser() override;
    // applyPermissions calls this after it has rebuilt forbiddenFlags, so the list is complete by
    // then.
    void showPermissions() override;
    void showShopTitle() override;
    void enableTrayMenu() override;

public slots:
    void showLoginOnce();
    void openSupplierWindow();
    void openCustomerWindow();
    void openGoodsWindow();
    void openStockWindow();
    void openCashAccountWindow();
    void openPurchaseWindow();
    void openSupplierReturnWindow();
    // One slot serves both Qt connections and callers that know only ShellHost.
    void openSalesWindow() override;
    void openCustomerReturnWindow();
    void openSupplierPaymentWindow();
    void openCustomerReceiptWindow();
    void openReportWindow();
    void openPermissions();
    void openPersonalSettings();
    void openUserRegistration();
    void backupData();
    void openTutorialPage();
    void openHomePage();
    void changeUser();
    void showMainWindow();
    void trayEnterSales();
    void trayOpenPermissions();
    void hideToTray();
    void exitProgram() override;
    void onTrayEvent(QSystemTrayIcon::ActivationReason reason);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildTray();
    void layoutMainWindow();
    void setMenusShown(bool shown);
    // The pointer type admits only routines without arguments, so onTrayEvent cannot be passed.
    QAction* addItem(QMenu* menu, const QString& caption, void (MainWindow::*routine)());

    StatusParts* statusBarParts;
    QTimer* timer;
    // Null until assigned, and trayMenu() hands it out as it stands.
    QMenu* tray = nullptr;
    QSystemTrayIcon* trayIcon = nullptr;
};
