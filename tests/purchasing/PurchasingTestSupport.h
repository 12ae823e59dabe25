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
#include "store/Tables.h"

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
    namespace goods = tables::goods;
    namespace stock = tables::stock;
    namespace suppliers = tables::suppliers;
    namespace cash = tables::cash;
    records::addRecord(goods::table, {{goods::goodsCode, "SPMC001"}, {goods::goodsName, "螺钉"}, {goods::model, "M6"},
                                      {goods::unit, "盒"}, {goods::purchasePrice, "12.5"}, {goods::category, "五金"}});
    records::addRecord(goods::table, {{goods::goodsCode, "SPMC002"}, {goods::goodsName, "胶水"}, {goods::model, "50ml"},
                                      {goods::unit, "瓶"}, {goods::purchasePrice, "8"}, {goods::category, "化工"}});
    records::addRecord(stock::table, {{stock::goodsCode, "SPMC001"}, {stock::model, "M6"}, {stock::quantity, "10"}});
    records::addRecord(stock::table, {{stock::goodsCode, "SPMC002"}, {stock::model, "50ml"}, {stock::quantity, "4"}});
    records::addRecord(suppliers::table, {{suppliers::code, "GHS001"}, {suppliers::supplierName, "湖光"},
                                          {suppliers::contact, "李四"}, {suppliers::payable, "100"},
                                          {suppliers::openingPayable, "50"}});
    records::addRecord(suppliers::table, {{suppliers::code, "GHS002"}, {suppliers::supplierName, "山城"},
                                          {suppliers::contact, "王五"}, {suppliers::payable, "0"}});
    records::changeRecord(cash::table, {}, {{cash::account, "5000"}, {cash::injected, "5000"}});
}

} // namespace shop
