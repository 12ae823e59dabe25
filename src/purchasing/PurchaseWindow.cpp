#include "purchasing/PurchaseWindow.h"

#include "platform/WindowNames.h"

QString purchaseGoodsCode;
QString purchaseSupplierCode;
double purchaseFilterDay = 0;

namespace {

RecordListWindow::Member purchaseMember()
{
    using SearchKind = RecordListWindow::SearchKind;
    RecordListWindow::Member m;
    m.className = windowName::purchase;
    m.title = QStringLiteral("进货入库");
    m.table = QStringLiteral("进货入库表");
    m.keyField = QStringLiteral("编码");
    m.captions = {"编码", "日期", "商品名称", "规格型号", "单位", "进货单价", "数量", "应付款", "供货商名称"};
    m.listFields = m.captions;
    m.codePrefix = QStringLiteral("JH");
    m.continueQuestion = QStringLiteral("你是否继续增加下一条进货入库数据");
    m.formCaption = QStringLiteral("进货详细资料");
    m.listCaption = QStringLiteral("进货列表");
    m.dateBoxName = QStringLiteral("编辑框12");
    m.search = RecordListWindow::SearchGroup{
        QStringLiteral("查询筛选条件"), QStringLiteral("筛选条件："), QStringLiteral("筛选内容："),
        QStringLiteral("编辑框11"), QStringLiteral("组合框1"), QStringLiteral("编辑框10"),
        {{QStringLiteral("显示全部"), SearchKind::ShowAll, {}},
         {QStringLiteral("类别查找"), SearchKind::Category, {}},
         {QStringLiteral("日期查找"), SearchKind::DateRange, {}},
         {QStringLiteral("编码查找"), SearchKind::Typed, QStringLiteral("编码")},
         {QStringLiteral("名称查找"), SearchKind::Typed, QStringLiteral("商品名称")}}};
    m.columnDivisors = {15, 9, 7, 9, 15, 9, 9, 9, 6};
    return m;
}

} // namespace

PurchaseWindow::PurchaseWindow()
    : SupplierGoodsWindow(purchaseMember(),
                          {DocumentWindow::DefaultList::Today, QStringLiteral("编辑框13"),
                           QStringLiteral("’的进货入库信息吗？"), false, &purchaseFilterDay},
                          {&purchaseGoodsCode, &purchaseSupplierCode, QStringLiteral("入库编码："),
                           QStringLiteral("进货单价："), QStringLiteral("进货数量："), QStringLiteral("应付款："),
                           QStringLiteral("查找商品"), QStringLiteral("查找供货商"), QStringLiteral("进货单价"),
                           QStringLiteral("应付款"), true, ledger::addPurchase, ledger::modifyPurchase,
                           ledger::removePurchase})
{
    initGoodsDocument();
}
