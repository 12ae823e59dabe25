/*
 * Declares a dialog over two store tables, one for the injections and one for the totals, whose
 * slots answer its buttons and list.
 */
#pragma once
#include "store/StoreTable.h"

#include <QDialog>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class StatusParts;

// Capital paid into the shop (现金账户表) and the shop's cash totals (the one row of 现金表).
class CashAccountWindow : public QDialog {
    Q_OBJECT
public:
    explicit CashAccountWindow(QWidget* parent = nullptr);
    ~CashAccountWindow() override;

    static const QStringList currencies;

public slots:
    void injectCapital();
    void withdrawCapital();
    void clearCapitalInjectionForm();
    void closeCashAccountWindow();
    void showAllCapitalInjections();
    void onCapitalInjectionSelected();

private:
    void buildCashAccountWindow();
    void initCashAccountWindow();
    void showCashTotals();
    // Appends to the list; showAllCapitalInjections clears it first.
    void loadCapitalInjectionList();
    void showCapitalInjectionRecord();
    bool checkCapitalInjectionForm();

    // Its current record is moved to the row selected in the list.
    StoreTable injections;  // 现金账户表
    StoreTable cash;        // 现金表

    // Hidden; gives the date of a new injection, which dateBox shows as text.
    QDateTimeEdit* formDate;
    QLineEdit* dateBox;
    QLineEdit* injectorBox;
    QLineEdit* identityBox;
    // The currency that is posted; currencyList only writes its choice here.
    QLineEdit* currencyBox;
    QComboBox* currencyList;
    QLineEdit* amountBox;
    QPlainTextEdit* noteBox;
    QLineEdit* injectedTotalBox;
    QLineEdit* discountTotalBox;
    QLineEdit* rebateTotalBox;
    QLineEdit* accountTotalBox;
    QTreeWidget* injectionList;
    StatusParts* status;
};
