#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The fourteen tables of the store, each stated once: its name, its stored-order key, its fields
// and the fixed texts it holds; after them, the prefix of each kind of code they hold. Schema.cpp
// makes the tables from these names; every other file names tables, fields and code prefixes
// through them.
namespace tables {

// The INTEGER PRIMARY KEY that defines stored order, on every table but 现金账户表.
inline const QString storedKey = QStringLiteral("id");

// What the tables that the record list windows list name alike, for the code that serves any of
// them: a record's 日期 and 操作员, the 类别 of a goods item or a goods document, a document's 备注.
namespace common {
inline const QString date = QStringLiteral("日期");
inline const QString operatorName = QStringLiteral("操作员");
inline const QString category = QStringLiteral("类别");
inline const QString note = QStringLiteral("备注");
} // namespace common

namespace users {
inline const QString table = QStringLiteral("用户表");
inline const QString userName = QStringLiteral("用户名");
inline const QString password = QStringLiteral("密码");
inline const QString fullName = QStringLiteral("姓名");
inline const QString administrator = QStringLiteral("管理员");  // the user every store begins with
// The permission flags, in field order after 姓名.
const QStringList& permissions();
} // namespace users

namespace goods {
inline const QString table = QStringLiteral("商品资料表");
inline const QString goodsCode = QStringLiteral("商品编码");
inline const QString date = QStringLiteral("日期");
inline const QString goodsName = QStringLiteral("商品名称");
inline const QString model = QStringLiteral("规格型号");
inline const QString unit = QStringLiteral("单位");
inline const QString purchasePrice = QStringLiteral("进货单价");
inline const QString retailPrice = QStringLiteral("零售单价");
inline const QString wholesalePrice = QStringLiteral("批发单价");
inline const QString category = QStringLiteral("类别");
inline const QString openingQuantity = QStringLiteral("初始数量");
inline const QString minimumStock = QStringLiteral("最低库存");
inline const QString operatorName = QStringLiteral("操作员");
} // namespace goods

namespace stock {
inline const QString table = QStringLiteral("仓库资料表");
inline const QString goodsCode = QStringLiteral("商品编码");
inline const QString category = QStringLiteral("类别");
inline const QString goodsName = QStringLiteral("商品名称");
inline const QString model = QStringLiteral("规格型号");
inline const QString unit = QStringLiteral("单位");
inline const QString quantity = QStringLiteral("库存数量");
inline const QString minimumStock = QStringLiteral("最低库存");
} // namespace stock

namespace units {
inline const QString table = QStringLiteral("单位表");
inline const QString unit = QStringLiteral("单位");
} // namespace units

namespace suppliers {
inline const QString table = QStringLiteral("供货商资料表");
inline const QString code = QStringLiteral("编码");
inline const QString date = QStringLiteral("日期");
inline const QString supplierName = QStringLiteral("供货商名称");
inline const QString contact = QStringLiteral("联系人");
inline const QString phone = QStringLiteral("电话");
inline const QString openingPayable = QStringLiteral("初始应付款");
inline const QString address = QStringLiteral("地址");
inline const QString payable = QStringLiteral("应付款");
inline const QString operatorName = QStringLiteral("操作员");
} // namespace suppliers

namespace customers {
inline const QString table = QStringLiteral("客户资料表");
inline const QString code = QStringLiteral("编码");
inline const QString date = QStringLiteral("日期");
inline const QString category = QStringLiteral("类别");
inline const QString customerName = QStringLiteral("客户名称");
inline const QString contact = QStringLiteral("联系人");
inline const QString phone = QStringLiteral("电话");
inline const QString address = QStringLiteral("地址");
inline const QString openingReceivable = QStringLiteral("初始应收款");
inline const QString receivable = QStringLiteral("应收款");
inline const QString mayOwe = QStringLiteral("可否欠账");
inline const QString operatorName = QStringLiteral("操作员");
} // namespace customers

namespace capital {
inline const QString table = QStringLiteral("现金账户表");
inline const QString key = QStringLiteral("编号");  // its stored-order key
inline const QString date = QStringLiteral("日期");
inline const QString injector = QStringLiteral("注入人");
inline const QString idNumber = QStringLiteral("身份证号");
inline const QString currency = QStringLiteral("币种");
inline const QString amount = QStringLiteral("注入金额");
inline const QString note = QStringLiteral("备注");
} // namespace capital

namespace cash {
inline const QString table = QStringLiteral("现金表");  // one row
inline const QString injected = QStringLiteral("注入总额");
inline const QString discount = QStringLiteral("折扣总额");
inline const QString rebate = QStringLiteral("回扣总额");
inline const QString account = QStringLiteral("账户总额");
} // namespace cash

// What the three goods documents (进货入库表, 退货表, 客户退货表) name alike.
namespace goodsDocument {
inline const QString code = QStringLiteral("编码");
inline const QString goodsCode = QStringLiteral("商品编码");
inline const QString date = QStringLiteral("日期");
inline const QString goodsName = QStringLiteral("商品名称");
inline const QString model = QStringLiteral("规格型号");
inline const QString unit = QStringLiteral("单位");
inline const QString quantity = QStringLiteral("数量");
inline const QString category = QStringLiteral("类别");
inline const QString note = QStringLiteral("备注");
inline const QString operatorName = QStringLiteral("操作员");
} // namespace goodsDocument

namespace purchases {
using namespace goodsDocument;
inline const QString table = QStringLiteral("进货入库表");
inline const QString supplierCode = QStringLiteral("供货商编码");
inline const QString price = QStringLiteral("进货单价");
inline const QString amount = QStringLiteral("应付款");
inline const QString supplierName = QStringLiteral("供货商名称");
} // namespace purchases

namespace supplierReturns {
using namespace goodsDocument;
inline const QString table = QStringLiteral("退货表");
inline const QString supplierCode = QStringLiteral("供货商编码");
inline const QString price = QStringLiteral("退货单价");
inline const QString amount = QStringLiteral("应退款");
inline const QString supplierName = QStringLiteral("供货商名称");
} // namespace supplierReturns

// What the two money documents (增加付款表, 增加收款表) name alike.
namespace moneyDocument {
inline const QString code = QStringLiteral("编码");
inline const QString date = QStringLiteral("日期");
inline const QString contact = QStringLiteral("联系人");
inline const QString note = QStringLiteral("备注");
inline const QString operatorName = QStringLiteral("操作员");
} // namespace moneyDocument

namespace payments {
using namespace moneyDocument;
inline const QString table = QStringLiteral("增加付款表");
inline const QString supplierCode = QStringLiteral("供货商编码");
inline const QString item = QStringLiteral("付款项目");
inline const QString supplierName = QStringLiteral("供货商名称");
inline const QString payable = QStringLiteral("应付款");
inline const QString paid = QStringLiteral("实付款");
inline const QString rebate = QStringLiteral("回扣");
// 付款项目: paid to the supplier, or to anyone else.
inline const QString supplierItem = QStringLiteral("供货商付款");
inline const QString otherItem = QStringLiteral("其他付款");
} // namespace payments

namespace sales {
inline const QString table = QStringLiteral("销售表");
inline const QString code = QStringLiteral("编码");
inline const QString goodsCode = QStringLiteral("商品编码");
inline const QString customerCode = QStringLiteral("客户编码");
inline const QString date = QStringLiteral("日期");
inline const QString goodsName = QStringLiteral("商品名称");
inline const QString category = QStringLiteral("类别");
inline const QString model = QStringLiteral("规格型号");
inline const QString unit = QStringLiteral("单位");
inline const QString price = QStringLiteral("销售单价");
inline const QString quantity = QStringLiteral("数量");
inline const QString amount = QStringLiteral("应收款");
inline const QString paymentMode = QStringLiteral("收款方式");
inline const QString customerCategory = QStringLiteral("客户类别");
inline const QString customerName = QStringLiteral("客户名称");
inline const QString contact = QStringLiteral("联系人");
inline const QString settled = QStringLiteral("结算");
inline const QString settlementCode = QStringLiteral("结算编码");
inline const QString operatorName = QStringLiteral("操作员");
inline const QString received = QStringLiteral("实收款");
inline const QString change = QStringLiteral("找零");
// 结算: a line of the open ticket, or of a settled one.
inline const QString open = QStringLiteral("未结算");
inline const QString closed = QStringLiteral("已结算");
// 结算编码 of an open line: a placeholder until its ticket is settled. A fixed text of its own that
// stored lines hold: the settlement prefix (codePrefixes::settlement) bare, which no settlement
// code equals.
inline const QString openSettlementCode = QStringLiteral("JS");
// 收款方式: paid at the counter, or owed.
inline const QString cashMode = QStringLiteral("现金收款");
inline const QString creditMode = QStringLiteral("欠账");
// The customer's identity text, 客户类别 + "：" + 客户名称: the one value beside the stored fields
// that a read may list, compare or search, with an index of its own.
inline const QString customerIdentity = QStringLiteral("客户类别：客户名称");
} // namespace sales

namespace receipts {
using namespace moneyDocument;
inline const QString table = QStringLiteral("增加收款表");
inline const QString settlementCode = QStringLiteral("结算编码");
inline const QString customerCode = QStringLiteral("客户编码");
inline const QString item = QStringLiteral("收款项目");
inline const QString customerName = QStringLiteral("客户名称");
inline const QString receivable = QStringLiteral("应收款");
inline const QString received = QStringLiteral("实收款");
inline const QString discount = QStringLiteral("折扣");
inline const QString debt = QStringLiteral("欠款金额");
// 收款项目: received from the customer, or from anyone else.
inline const QString customerItem = QStringLiteral("客户收款");
inline const QString otherItem = QStringLiteral("其他收款");
} // namespace receipts

namespace customerReturns {
using namespace goodsDocument;
inline const QString table = QStringLiteral("客户退货表");
inline const QString customerCode = QStringLiteral("客户编码");
inline const QString price = QStringLiteral("退货单价");
inline const QString amount = QStringLiteral("应退款");
inline const QString customerName = QStringLiteral("客户名称");
} // namespace customerReturns

// A field that holds codes: its table and its name.
struct CodeField {
    QString table;
    QString field;
};

// The prefix of one kind of code and every field that holds codes of that prefix, the field of
// the records that the codes name first.
struct CodePrefix {
    QString prefix;
    QList<CodeField> fields;
};

// Each code prefix, stated once with the fields that hold its codes. They follow the tables, as a
// master code is held by the documents that refer to its record too.
namespace codePrefixes {
// Master records: the prefix and a number (store/Codes.h).
inline const CodePrefix goodsItem{QStringLiteral("SPMC"),
                                  {{goods::table, goods::goodsCode},
                                   {stock::table, stock::goodsCode},
                                   {purchases::table, purchases::goodsCode},
                                   {supplierReturns::table, supplierReturns::goodsCode},
                                   {sales::table, sales::goodsCode},
                                   {customerReturns::table, customerReturns::goodsCode}}};
inline const CodePrefix supplier{QStringLiteral("GHS"),
                                 {{suppliers::table, suppliers::code},
                                  {purchases::table, purchases::supplierCode},
                                  {supplierReturns::table, supplierReturns::supplierCode},
                                  {payments::table, payments::supplierCode}}};
inline const CodePrefix customer{QStringLiteral("KH"),
                                 {{customers::table, customers::code},
                                  {sales::table, sales::customerCode},
                                  {receipts::table, receipts::customerCode},
                                  {customerReturns::table, customerReturns::customerCode}}};
inline const QList<const CodePrefix*> masters{&goodsItem, &supplier, &customer};

// Documents: the prefix, the day and a sequence within it (store/Codes.h).
inline const CodePrefix purchase{QStringLiteral("JH"), {{purchases::table, purchases::code}}};
inline const CodePrefix supplierReturn{QStringLiteral("TH"), {{supplierReturns::table, supplierReturns::code}}};
inline const CodePrefix supplierPayment{QStringLiteral("FK"), {{payments::table, payments::code}}};
inline const CodePrefix saleLine{QStringLiteral("XS"), {{sales::table, sales::code}}};
// A settled ticket: its lines and its receipt. An open line's 结算编码 is sales::openSettlementCode.
inline const CodePrefix settlement{QStringLiteral("JS"),
                                   {{sales::table, sales::settlementCode},
                                    {receipts::table, receipts::settlementCode}}};
inline const CodePrefix receipt{QStringLiteral("SK"), {{receipts::table, receipts::code}}};
inline const CodePrefix customerReturn{QStringLiteral("KHT"), {{customerReturns::table, customerReturns::code}}};
inline const QList<const CodePrefix*> documents{&purchase,  &supplierReturn, &supplierPayment, &saleLine,
                                                &settlement, &receipt,        &customerReturn};
} // namespace codePrefixes

} // namespace tables
