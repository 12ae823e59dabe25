/*
 * Describes the stock list to the base window, which is given no form, so the constructor only has
 * to start the list. The description sets the table, its columns and four ways of searching.
 */
#include "masterdata/StockWindow.h"

#include "masterdata/CategoryDialog.h"
#include "platform/WindowNames.h"
#include "store/Tables.h"

namespace {

namespace stock = tables::stock;

RecordListWindow::Member stockMember()
{
    using Mode = SearchGroup::Kind;
    // The typed searches name the field they look in. The category search names none, since its
    // category is chosen in the dialog that openCategoryDialog() opens.
    RecordListWindow::Member member;
    member.className = windowName::stock;
    member.title = QStringLiteral("仓库资料");
    member.table = stock::table;
    member.keyField = stock::goodsCode;
    // The order here is the column order, and the captions follow it because they are copied from
    // this list.
    member.listFields = {stock::goodsCode, stock::category, stock::goodsName,   stock::model,
                         stock::unit,      stock::quantity, stock::minimumStock};
    member.captions = member.listFields;  // the columns are captioned by their fields' names
    member.listCaption = QStringLiteral("库存列表");
    member.search = SearchGroup::Description{
        QStringLiteral("库存查询筛选条件"), QStringLiteral("筛选条件："), QStringLiteral("筛选内容："),
        QStringLiteral("编辑框3"), QStringLiteral("组合框1"), QStringLiteral("编辑框1"),
        {{QStringLiteral("显示全部"), Mode::ShowAll, {}},
         {QStringLiteral("编码查找"), Mode::Typed, stock::goodsCode},
         {QStringLiteral("类别查找"), Mode::Category, {}},
         {QStringLiteral("名称查找"), Mode::Typed, stock::goodsName}}};
    member.groupLeftLess = 356;
    member.listHeightLess = 170;
    return member;
}

} // namespace

// Without a form: listed, searched and printed only.
StockWindow::StockWindow() : RecordListWindow(stockMember(), nullptr) { initRecordList(); }

void StockWindow::openCategoryDialog() { openGoodsCategoryDialog(this); }
