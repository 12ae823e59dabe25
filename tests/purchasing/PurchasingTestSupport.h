#pragma once
// The purchasing windows over a small shop: two goods items with their stock, two suppliers and
// the cash totals, and the ways to read what the books hold.
#include "TestSupport.h"
#include "platform/Grid.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "store/Amount.h"
#include "store/Dates.h"
#include "store/Store.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

namespace shop {

using records::Fields;
using records::everything;

// 螺钉 M6 at 12.5 (stock 10) and 胶水 50ml at 8 (stock 4); 湖光 owing 100 (opening 50) and 山城
// owing 0; 5000 in the cash account.
inline void open()
{
    records::addRecord("商品资料表", {{"商品编码", "SPMC001"}, {"商品名称", "螺钉"}, {"规格型号", "M6"}, {"单位", "盒"},
                                      {"进货单价", "12.5"}, {"类别", "五金"}});
    records::addRecord("商品资料表", {{"商品编码", "SPMC002"}, {"商品名称", "胶水"}, {"规格型号", "50ml"}, {"单位", "瓶"},
                                      {"进货单价", "8"}, {"类别", "化工"}});
    records::addRecord("仓库资料表", {{"商品编码", "SPMC001"}, {"规格型号", "M6"}, {"库存数量", "10"}});
    records::addRecord("仓库资料表", {{"商品编码", "SPMC002"}, {"规格型号", "50ml"}, {"库存数量", "4"}});
    records::addRecord("供货商资料表", {{"编码", "GHS001"}, {"供货商名称", "湖光"}, {"联系人", "李四"},
                                        {"应付款", "100"}, {"初始应付款", "50"}});
    records::addRecord("供货商资料表", {{"编码", "GHS002"}, {"供货商名称", "山城"}, {"联系人", "王五"}, {"应付款", "0"}});
    records::changeRecord("现金表", {}, {{"账户总额", "5000"}, {"注入总额", "5000"}});
}

} // namespace shop
