#pragma once
#include "store/Tables.h"

#include <QHash>
#include <QString>

class QLineEdit;

// What the goods, customer and supplier pickers and the date-range dialog need of the document
// windows they serve. Each serves the window that opened it when that window is one of its fixed
// order, otherwise the first loaded one of that order (window registry), and reaches it only
// through these interfaces, which the served windows implement. The picker writes what the list
// row shows; the postings read the stored records again when they save.

// The goods group of a document window: purchases, supplier returns, the sales counter and
// customer returns.
class GoodsPickTarget {
public:
    virtual ~GoodsPickTarget() = default;

    // The goods-code global and the five boxes, which the picker writes in this order, the price
    // last, so that its change rule computes the amount.
    struct GoodsBoxes {
        QString* goodsCode = nullptr;   // purchaseGoodsCode, saleGoodsCode, ...
        QLineEdit* name = nullptr;      // "商品名称："
        QLineEdit* category = nullptr;  // "类别："
        QLineEdit* model = nullptr;     // "规格型号："
        QLineEdit* unit = nullptr;      // "单位："
        QLineEdit* price = nullptr;     // the price box
    };

    // The price kind the picker lists: "进货", "零售", "批发", or the customer return's price
    // source as it reads ("自定义" names no price).
    virtual QString goodsPriceKind() const = 0;
    virtual GoodsBoxes goodsBoxes() = 0;
};

// The price field of a price kind; none for any kind but the three.
inline QString goodsPriceField(const QString& kind)
{
    static const QHash<QString, QString> fields = {
        {QStringLiteral("进货"), tables::goods::purchasePrice},
        {QStringLiteral("零售"), tables::goods::retailPrice},
        {QStringLiteral("批发"), tables::goods::wholesalePrice},
    };
    return fields.value(kind);
}

// A customer as the customer picker passes it: the cells of the chosen row, with the running
// receivable and the credit flag read from the store when the row was selected.
struct PickedCustomer {
    QString code;      // 编码
    QString name;      // 客户名称
    QString category;  // 类别
    QString contact;   // 联系人
    QString receivable;  // 应收款 alone, without 初始应收款
    bool noCredit = false;  // 可否欠账: true when the customer may not buy on credit

    // 类别 + "：" + 客户名称, the text by which a customer is shown and stored in one text.
    QString identityText() const { return category + QStringLiteral("：") + name; }
};

// The sales counter, customer returns and customer receipts. A window that only takes a customer
// into its form (customer returns) implements the form case alone.
class CustomerPickTarget {
public:
    virtual ~CustomerPickTarget() = default;

    // Whether the window is searching its list for a customer (the filter case) rather than
    // entering a document (the form case): the sales counter while its search mode reads
    // "客户查找", the receipts window while its customer button is hidden (tested with
    // isHidden(), which does not depend on the window being shown).
    virtual bool customerPickFiltersList() const { return false; }
    // The form case: takes the customer into the form and its globals. A non-empty answer is a
    // refusal, which the picker shows; it then writes nothing and stays open.
    virtual QString takePickedCustomer(const PickedCustomer& customer) = 0;
    // The filter case: the customer's identity text into the filter box, and the list rebuilt
    // with that customer's records.
    virtual void filterListByCustomer(const PickedCustomer& customer) { Q_UNUSED(customer) }
};

// A supplier as the supplier picker passes it.
struct PickedSupplier {
    QString code;     // 编码
    QString name;     // 供货商名称
    QString contact;  // 联系人
    QString payable;  // 应付款 alone, without 初始应付款
};

// Purchases, supplier returns and supplier payments. A window that only takes a supplier into
// its form (purchases, supplier returns) implements the form case alone.
class SupplierPickTarget {
public:
    virtual ~SupplierPickTarget() = default;

    // The payment window while its supplier button is hidden; the others never.
    virtual bool supplierPickFiltersList() const { return false; }
    virtual void takePickedSupplier(const PickedSupplier& supplier) = 0;
    // The supplier's name into the filter box, and the list rebuilt with its payments.
    virtual void filterListBySupplier(const PickedSupplier& supplier) { Q_UNUSED(supplier) }
};

// The six document windows whose lists the date-range dialog fills.
class DateRangeTarget {
public:
    virtual ~DateRangeTarget() = default;

    // Rebuilds the list whole with the records whose 日期 falls on a day from firstDay to lastDay
    // (day numbers, both included; a time of day counts to its date), latest day first and in
    // stored order within a day, in one read.
    virtual void listDateRange(double firstDay, double lastDay) = 0;
    // The range as the filter box shows it: "2025-11-19 2025-12-19".
    virtual void setDateRangeText(const QString& text) = 0;
};
