#pragma once
#include "ledger/SalesPostings.h"
#include "platform/TextRows.h"
#include "store/StoreTable.h"

#include <QString>
#include <QStringList>
#include <optional>

// The customer of a ticket.
struct SaleCustomer {
    QString code;      // 编码
    QString category;  // 类别
    QString name;      // 客户名称
    QString contact;   // 联系人
    bool noCredit = false;  // 可否欠账: true when the customer may not buy on credit

    QString identityText() const;  // 类别 + "：" + 客户名称
};

// An open line as the entry boxes show it.
struct ShownSaleLine {
    QString goodsCode;  // 商品编码
    QString name, model, unit, price, quantity, amount, category;
    QString received, change;  // 实收款, 找零
    QString operatorText;      // 操作员
};

// The payment as the counter's boxes hold it: the amount shown (a line's amount while one is
// entered, else the amount due), the amount received and the discount.
struct SalePayment {
    QString amount, received, discount;
};

// The sales counter's state below its widgets: the open ticket (every line of 销售表 that is
// "未结算") as last read, its customer, its amount due, the code of its next line and the day's
// takings; the change and the credit rules of a payment. It posts through the sales postings,
// reads itself anew after each, and keeps the counter's globals (SalesGlobals.h) from what it
// took and what the postings read and made. SalesWindow shows it.
class SalesTicket {
public:
    // The columns of a sale line as the counter lists it; the stored id is read after them and
    // rides as the row's item data.
    enum Column { Code, Date, GoodsName, Model, Unit, Price, Quantity, Amount, Settled, Id };
    static const QStringList& listedFields();

    // The customer last taken, as the globals keep it; nothing read yet.
    SalesTicket();

    // Opens 销售表 and 增加收款表 and reads the ticket as the counter opens on it, with its customer:
    // the first open line's, else the first stored customer's, else the one last taken. False when
    // 销售表 cannot be opened.
    bool open();
    // The sale lines that filter keeps, in its order: their listed columns and stored ids.
    ListRows listed(const RowFilter& filter) const;
    // Reads the open ticket and its amount due anew.
    void reload();

    const TextRows& lines() const { return openLines.cells; }
    const QList<qint64>& lineIds() const { return openLines.ids; }
    QString amountDue() const { return due; }
    QString nextCode() const { return next; }
    QString dayTotal() const { return takings; }
    const SaleCustomer& customer() const { return taken; }
    // 收款方式 of the line the customer was last taken from; empty until one is.
    QString paymentMode() const { return lineMode; }

    // Whether 销售表 holds a line that is "未结算" now.
    bool hasOpenLine();
    // The customer chosen in the picker; refused while a line is open.
    QString takeCustomer(const SaleCustomer& customer);
    // The open line of this stored id, whose customer and payment mode the ticket takes; none
    // when it is not stored.
    std::optional<ShownSaleLine> showLine(qint64 id);

    // received − amount + discount.
    static QString change(const SalePayment& payment);
    // The amount received is more than the amount shown.
    static bool overpaid(const SalePayment& payment);
    // What stands against credit, each tested whatever the ones before gave.
    QStringList creditRefusals(const SalePayment& payment) const;

    ledger::Result add(const ledger::SaleLineEntry& entry);
    ledger::Result modify(qint64 id, const ledger::SaleLineChange& change);
    ledger::Result remove(qint64 id);
    ledger::Result settle(const ledger::Settlement& settlement, ledger::TicketSettled* settled);

private:
    // After a posting: a new line or a deleted one makes the next line's code anew; a changed
    // line or a settlement keeps it.
    enum class NextCode { Made, Kept };
    void readAfterPosting(NextCode code);
    void take(const SaleCustomer& customer);
    void takeLine(const SaleCustomer& customer, const QString& paymentMode);
    void readOpenTicketCustomer();
    void makeSaleCode();
    void sumTodayReceipts();

    StoreTable lineTable;     // 销售表
    StoreTable receiptTable;  // 增加收款表
    ListRows openLines;
    QString due = QStringLiteral("0");
    QString next;
    QString takings = QStringLiteral("0");
    SaleCustomer taken;
    QString lineMode;
};
