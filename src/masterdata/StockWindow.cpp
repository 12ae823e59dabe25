#include "masterdata/StockWindow.h"

#include "masterdata/CategoryDialog.h"
#include "platform/WindowNames.h"

namespace {

RecordListWindow::Member stockMember()
{
    using Mode = SearchGroup::Kind;
    RecordListWindow::Member member;
    member.className = windowName::stock;
    member.title = QStringLiteral("仓库资料");
    member.table = QStringLiteral("仓库资料表");
    member.keyField = QStringLiteral("商品编码");
    member.captions = {"商品编码", "类别", "商品名称", "规格型号", "单位", "库存数量", "最低库存"};
    member.listFields = member.captions;
    member.listCaption = QStringLiteral("库存列表");
    member.search = SearchGroup::Description{
        QStringLiteral("库存查询筛选条件"), QStringLiteral("筛选条件："), QStringLiteral("筛选内容："),
        QStringLiteral("编辑框3"), QStringLiteral("组合框1"), QStringLiteral("编辑框1"),
        {{QStringLiteral("显示全部"), Mode::ShowAll, {}},
         {QStringLiteral("编码查找"), Mode::Typed, QStringLiteral("商品编码")},
         {QStringLiteral("类别查找"), Mode::Category, {}},
         {QStringLiteral("名称查找"), Mode::Typed, QStringLiteral("商品名称")}}};
    member.groupLeftLess = 356;
    member.listHeightLess = 170;
    return member;
}

} // namespace

// Without a form: listed, searched and printed only.
StockWindow::StockWindow() : RecordListWindow(stockMember(), nullptr) { initRecordList(); }

void StockWindow::openCategoryDialog() { openGoodsCategoryDialog(this); }
