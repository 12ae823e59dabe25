/*
 * Builds the program's main window and routes its menu and tray commands to the windows that do
 * the work. The constructor registers the window as shell and working window host, builds the
 * menus with the governed items disabled, and starts a timer that opens the login once the event
 * loop runs. A login calls back through the shell to fill the status bar and enable what the user
 * may use. Working windows are embedded as children, and embedding one hides the menus until
 * showMenusAndStatus; the others run modal and are gone when closed.
 */
#include "app/MainWindow.h"

#include "app/Backup.h"
#include "app/CurrentUser.h"
#include "app/HelpPages.h"
#include "app/LoginWindow.h"
#include "app/Permissions.h"
#include "app/PermissionsWindow.h"
#include "app/PersonalSettingsWindow.h"
#include "app/UserRegistrationWindow.h"
#include "masterdata/CashAccountWindow.h"
#include "masterdata/CustomerWindow.h"
#include "masterdata/GoodsWindow.h"
#include "masterdata/StockWindow.h"
#include "masterdata/SupplierWindow.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "purchasing/PurchaseWindow.h"
#include "purchasing/SupplierPaymentWindow.h"
#include "purchasing/SupplierReturnWindow.h"
#include "report/ComprehensiveReportWindow.h"
#include "sales/CustomerReceiptWindow.h"
#include "sales/CustomerReturnWindow.h"
#include "sales/SalesWindow.h"
#include "store/Tables.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

namespace {

QIcon programIcon()
{
    QPixmap picture(64, 64);
    picture.fill(QColor(30, 90, 170));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("蓝"));
    return QIcon(picture);
}

// The working window loaded under name, or a new one: each is loaded at most once, and one that
// is loaded keeps what its creation gave it.
template <typename Window>
QWidget* loadedOrNew(const QString& name)
{
    // A new window has no parent yet; embedWorkingWindow gives it one, and with it an owner. The
    // name must be the one under which the registry finds that Window, or the next call would make
    // a second copy.
    QWidget* loaded = windowRegistry::find(name);
    return loaded ? loaded : new Window;
}
} // namespace

const QString MainWindow::programName = QStringLiteral("蓝麓商店管理系统");

// buildMenus pairs these by position with its lists of items, so the two must keep the same order
// and length. The captions also serve as object names for topMenu.
const QStringList MainWindow::topMenuCaptions = {"基本数据", "入库管理", "销售管理", "账款来往",
                                                 "综合报表", "员工管理", "系统管理", "帮助"};

// layoutMainWindow resizes only the windows named here; an embedded window left out would keep its
// old size.
const QStringList MainWindow::workingWindowOrder = {
    windowName::goods,           windowName::stock,          windowName::supplier,
    windowName::customer,        windowName::purchase,       windowName::supplierReturn,
    windowName::sales,           windowName::customerReturn, windowName::supplierPayment,
    windowName::customerReceipt, windowName::report};

MainWindow::MainWindow() : statusBarParts(new StatusParts(this)), timer(new QTimer(this))
{
    setWorkingWindowHost(this);
    setShellHost(this);
    setObjectName(windowName::mainWindow);
    setWindowTitle(programName);
    setWindowIcon(programIcon());
    resize(1024, 720);

    auto* background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    background->setStyleSheet(QStringLiteral(
        "#background { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #dfeaf7, stop:1 #7fa7d8); }"));
    setCentralWidget(background);

    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(false);
    bar->addWidget(statusBarParts, 1);
    setStatusBar(bar);
    statusBarParts->setPartText(0, programName);
    statusBarParts->setPartText(1, QStringLiteral("  用户名："));
    statusBarParts->setPartText(2, QStringLiteral("  操作员："));

    buildMenus();

    // Start-up: maximise, start the login timer, open the users table, show the tray icon.
    setWindowState(windowState() | Qt::WindowMaximized);
    timer->setObjectName(QStringLiteral("时钟1"));
    connect(timer, &QTimer::timeout, this, &MainWindow::showLoginOnce);
    // Fires only once the event loop runs, so the login opens after the constructor has finished
    // and the users table below has been opened.
    timer->start(1);
    usersTable().openStoreTable(tables::users::table);
    buildTray();
}

MainWindow::~MainWindow()
{
    // If another main window has registered since, its pointers are left alone.
    if (shellHost() == this) {
        setWorkingWindowHost(nullptr);
        setShellHost(nullptr);
    }
}

QAction* MainWindow::addItem(QMenu* menu, const QString& caption, void (MainWindow::*routine)())
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(caption);
    if (routine)
        connect(action, &QAction::triggered, this, routine);
    return action;
}

void MainWindow::buildMenus()
{
    // A null caption stands for a separator. A null routine gives an item that is shown but
    // connected to nothing, as with 员工资料.
    struct Item {
        const char* caption;
        void (MainWindow::*routine)();
    };
    const Item separator{nullptr, nullptr};
    const QList<QList<Item>> items = {
        {{"供货商资料", &MainWindow::openSupplierWindow},
         {"客户资料", &MainWindow::openCustomerWindow},
         separator,
         {"商品资料", &MainWindow::openGoodsWindow},
         {"仓库资料", &MainWindow::openStockWindow},
         separator,
         {"现金账户", &MainWindow::openCashAccountWindow}},
        {{"进货入库", &MainWindow::openPurchaseWindow}, {"退货", &MainWindow::openSupplierReturnWindow}},
        {{"销售", &MainWindow::openSalesWindow}, {"客户退货", &MainWindow::openCustomerReturnWindow}},
        {{"增加付款", &MainWindow::openSupplierPaymentWindow}, {"增加收款", &MainWindow::openCustomerReceiptWindow}},
        {{"综合明细表", &MainWindow::openReportWindow}},
        {{"员工资料", nullptr}},
        {{"操作员权限分配", &MainWindow::openPermissions},
         {"操作员个人设置", &MainWindow::openPersonalSettings},
         separator,
         {"备份数据", &MainWindow::backupData},
         separator,
         {"用户注册", &MainWindow::openUserRegistration},
         separator,
         {"更换用户", &MainWindow::changeUser}},
        {{"使用教程", &MainWindow::openTutorialPage}, {"链接本站", &MainWindow::openHomePage}},
    };
    for (int m = 0; m < topMenuCaptions.size(); ++m) {
        QMenu* menu = menuBar()->addMenu(topMenuCaptions.at(m));
        menu->setObjectName(topMenuCaptions.at(m));
        menu->menuAction()->setObjectName(topMenuCaptions.at(m));
        for (const Item& item : items.at(m)) {
            if (!item.caption)
                menu->addSeparator();
            else
                addItem(menu, QString::fromUtf8(item.caption), item.routine);
        }
    }

    // Kept out of topMenuCaptions and hidden on the bar, so setMenusShown never brings it up
    // there; onTrayEvent pops it up at the cursor instead.
    tray = menuBar()->addMenu(QStringLiteral("托盘菜单"));
    tray->setObjectName(QStringLiteral("托盘菜单"));
    tray->menuAction()->setVisible(false);
    addItem(tray, QStringLiteral("打开管理系统"), &MainWindow::showMainWindow);
    addItem(tray, QStringLiteral("进入销售"), &MainWindow::trayEnterSales);
    addItem(tray, QStringLiteral("权限设置"), &MainWindow::trayOpenPermissions);
    addItem(tray, QStringLiteral("隐藏系统"), &MainWindow::hideToTray);
    addItem(tray, QStringLiteral("退出"), &MainWindow::exitProgram);

    // Nothing that a permission governs and nothing of the tray menu is reachable before a login.
    for (const QString& caption : governedMenuCaptions())
        menuAction(caption)->setEnabled(false);
    // showPermissions later sets two of these five by permission, and enableTrayMenu turns on the
    // other three.
    for (QAction* action : tray->actions())
        action->setEnabled(false);
}

void MainWindow::buildTray()
{
    if (!services::desktop().trayAvailable())
        return;
    trayIcon = new QSystemTrayIcon(windowIcon(), this);
    trayIcon->setToolTip(programName);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::onTrayEvent);
    trayIcon->show();
}

QMenu* MainWindow::topMenu(const QString& caption) const
{
    return menuBar()->findChild<QMenu*>(caption, Qt::FindDirectChildrenOnly);
}

// Looks through the menus in bar order and takes the first match; a menu's own caption is tried
// before its items. The result is null for an unknown caption, and showPermissions uses it
// directly, so each governed caption must match a menu text character for character.
QAction* MainWindow::menuAction(const QString& caption) const
{
    for (const QString& top : topMenuCaptions) {
        QMenu* menu = topMenu(top);
        if (top == caption)
            return menu->menuAction();
        for (QAction* action : menu->actions())
            if (action->text() == caption)
                return action;
    }
    return nullptr;
}

QAction* MainWindow::trayAction(const QString& caption) const
{
    for (QAction* action : tray->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

bool MainWindow::menusShown() const { return topMenu(topMenuCaptions.first())->menuAction()->isVisible(); }

void MainWindow::setMenusShown(bool shown)
{
    for (const QString& caption : topMenuCaptions)
        topMenu(caption)->menuAction()->setVisible(shown);
    statusBar()->setVisible(shown);
}

void MainWindow::embedWorkingWindow(QWidget* window)
{
    // Reparenting hides a widget and resets its window flags, so a window that is already a child
    // is left alone. Qt::Widget makes a former top-level window an embedded child, and the show
    // below is what makes it visible.
    if (window->parentWidget() != this)
        window->setParent(this, Qt::Widget);
    setMenusShown(false);
    // Must agree with the height used in layoutMainWindow: a main window 720 high gives 692.
    window->setGeometry(0, 0, width(), height() - 28);
    window->show();
    // Windows embedded earlier may still be there, and this puts the current one on top.
    window->raise();
}

QString MainWindow::mainStatusText(int part) const { return statusBarParts->partText(part); }

void MainWindow::showMenusAndStatus() { setMenusShown(true); }

void MainWindow::stopLoginTimer() { timer->stop(); }

void MainWindow::showCurrentUser()
{
    statusBarParts->setPartText(1, QStringLiteral("用户名：  ") + currentUserName);
    statusBarParts->setPartText(2, QStringLiteral("操作员：  ") + currentOperatorName);
}

void MainWindow::showPermissions()
{
    const QStringList captions = governedMenuCaptions();
    // The position in this list is also the number of the permission, so reordering the captions
    // would shift the rights: the caption at index 3 is enabled when isForbidden(3) is false.
    for (int i = 0; i < captions.size(); ++i)
        menuAction(captions.at(i))->setEnabled(!isForbidden(i));
    trayAction(QStringLiteral("进入销售"))->setEnabled(salesEntryAllowed());
    trayAction(QStringLiteral("权限设置"))->setEnabled(permissionsEntryAllowed());
}

void MainWindow::showShopTitle() { setWindowTitle(settings::shopName() + QStringLiteral("管理系统")); }

// The items that no permission governs.
void MainWindow::enableTrayMenu()
{
    for (const char* item : {"打开管理系统", "隐藏系统", "退出"})
        trayAction(QString::fromUtf8(item))->setEnabled(true);
}

void MainWindow::layoutMainWindow()
{
    statusBarParts->fitToWidth(width());
    // Windows not loaded are skipped; those loaded but covered are resized too, so they fit when
    // raised again.
    for (const QString& name : workingWindowOrder)
        if (QWidget* window = windowRegistry::find(name))
            window->resize(width(), height() - 28);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutMainWindow();
}

void MainWindow::showLoginOnce()
{
    // Stopped first: openLoginWindow does not return until the login is over, and events handled
    // meanwhile would let the 1 ms timer fire again and open more logins.
    timer->stop();
    openLoginWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The result is not used, so a failed copy neither holds up the closing nor is reported to the
    // user.
    backupCopy();
    event->ignore();
    // Hidden without a notification area, the program could be reached no more: it ends instead.
    if (trayIcon && services::desktop().trayAvailable())
        hide();
    else
        exitProgram();
}

void MainWindow::backupData() { ::backupData(this); }

// The :: picks the free function; without it the method would call itself forever.
void MainWindow::openTutorialPage() { ::openTutorialPage(); }

void MainWindow::openHomePage() { ::openHomePage(); }

void MainWindow::changeUser()
{
    backupCopy();
    openLoginWindow();
}

void MainWindow::showMainWindow()
{
    // Brings the window back from the tray as well as from the task bar; the maximised state that
    // showNormal drops is then set again.
    showNormal();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    activateWindow();
}

void MainWindow::trayEnterSales()
{
    // An embedded child shows only while its parent does, so a hidden main window has to come up
    // first.
    showMainWindow();
    openSalesWindow();
}

void MainWindow::trayOpenPermissions()
{
    showMainWindow();
    openPermissions();
}

void MainWindow::hideToTray() { hide(); }

// Deletion waits for the event loop, so the menu action or closeEvent that called this can still
// finish on a live object.
void MainWindow::exitProgram() { deleteLater(); }

void MainWindow::onTrayEvent(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger)
        showMainWindow();
    else if (reason == QSystemTrayIcon::Context)
        tray->popup(QCursor::pos());
}

// The working windows are embedded, the one loaded if there is one; the others open modal.
void MainWindow::openSupplierWindow() { embedWorkingWindow(loadedOrNew<SupplierWindow>(windowName::supplier)); }
void MainWindow::openCustomerWindow() { embedWorkingWindow(loadedOrNew<CustomerWindow>(windowName::customer)); }
void MainWindow::openGoodsWindow() { embedWorkingWindow(loadedOrNew<GoodsWindow>(windowName::goods)); }
void MainWindow::openStockWindow() { embedWorkingWindow(loadedOrNew<StockWindow>(windowName::stock)); }
void MainWindow::openCashAccountWindow()
{
    // On the stack: this relies on openModal returning only after the window is closed. Nothing is
    // kept, so each opening starts afresh, and the menus stay as they are.
    CashAccountWindow window(this);
    services::openModal(&window);
}
void MainWindow::openPurchaseWindow() { embedWorkingWindow(loadedOrNew<PurchaseWindow>(windowName::purchase)); }
void MainWindow::openSupplierReturnWindow()
{
    embedWorkingWindow(loadedOrNew<SupplierReturnWindow>(windowName::supplierReturn));
}
void MainWindow::openSalesWindow() { embedWorkingWindow(loadedOrNew<SalesWindow>(windowName::sales)); }
void MainWindow::openCustomerReturnWindow()
{
    embedWorkingWindow(loadedOrNew<CustomerReturnWindow>(windowName::customerReturn));
}
void MainWindow::openSupplierPaymentWindow()
{
    embedWorkingWindow(loadedOrNew<SupplierPaymentWindow>(windowName::supplierPayment));
}
void MainWindow::openCustomerReceiptWindow()
{
    embedWorkingWindow(loadedOrNew<CustomerReceiptWindow>(windowName::customerReceipt));
}
void MainWindow::openReportWindow() { embedWorkingWindow(loadedOrNew<ComprehensiveReportWindow>(windowName::report)); }
void MainWindow::openPermissions()
{
    PermissionsWindow window(this);
    services::openModal(&window);
}
void MainWindow::openPersonalSettings()
{
    PersonalSettingsWindow window(this);
    services::openModal(&window);
}
void MainWindow::openUserRegistration()
{
    UserRegistrationWindow window(this);
    services::openModal(&window);
}
