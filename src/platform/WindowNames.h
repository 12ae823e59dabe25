#pragma once
#include <QString>

// The class names of the program's windows: each window carries its name as its object name,
// registers under it in the window registry, and openers, pickers and tests find it by it.
namespace windowName {

// The working windows, in the order the main window sizes them.
inline const QString goods = QStringLiteral("GoodsWindow");
inline const QString stock = QStringLiteral("StockWindow");
inline const QString supplier = QStringLiteral("SupplierWindow");
inline const QString customer = QStringLiteral("CustomerWindow");
inline const QString purchase = QStringLiteral("PurchaseWindow");
inline const QString supplierReturn = QStringLiteral("SupplierReturnWindow");
inline const QString sales = QStringLiteral("SalesWindow");
inline const QString customerReturn = QStringLiteral("CustomerReturnWindow");
inline const QString supplierPayment = QStringLiteral("SupplierPaymentWindow");
inline const QString customerReceipt = QStringLiteral("CustomerReceiptWindow");
inline const QString report = QStringLiteral("ComprehensiveReportWindow");

// The modal windows, pickers and dialogs.
inline const QString mainWindow = QStringLiteral("MainWindow");
inline const QString login = QStringLiteral("LoginWindow");
inline const QString permissions = QStringLiteral("PermissionsWindow");
inline const QString personalSettings = QStringLiteral("PersonalSettingsWindow");
inline const QString userRegistration = QStringLiteral("UserRegistrationWindow");
inline const QString frontBackChooser = QStringLiteral("FrontBackChooser");
inline const QString update = QStringLiteral("UpdateWindow");
inline const QString cashAccount = QStringLiteral("CashAccountWindow");
inline const QString goodsCategory = QStringLiteral("GoodsCategoryDialog");
inline const QString customerCategory = QStringLiteral("CustomerCategoryDialog");
inline const QString goodsPicker = QStringLiteral("GoodsPicker");
inline const QString customerPicker = QStringLiteral("CustomerPicker");
inline const QString supplierPicker = QStringLiteral("SupplierPicker");
inline const QString dateRange = QStringLiteral("DateRangeDialog");
inline const QString notePopup = QStringLiteral("NotePopup");

} // namespace windowName
