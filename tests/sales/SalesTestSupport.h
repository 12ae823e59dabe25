#pragma once
// The sales counter over a small shop: goods with stock rows, customers, sale lines and receipts
// stored as the other windows store them, and the counter driven as a cashier drives it.
#include "TestSupport.h"
#include "forms/Picker.h"
#include "forms/PickerTargets.h"
#include "platform/Grid.h"
#include "sales/SalesGlobals.h"
#include "sales/SalesWindow.h"
#include "store/Dates.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeView>
#include <QRadioButton>
#include <QtTest>

namespace sales {

using namespace records;

// The fake clock's day, 2026-12-21, and the days around it.
inline double day(int offset = 0) { return dayNumber(QDate(2026, 12, 21).addDays(offset)); }
inline QString dayText(int offset = 0) { return QString::number(day(offset)); }

// A goods item with its stock row.
inline void addGoods(const QString& code, const QString& name, const QString& retail, const QString& wholesale,
                     int inStock, int minimum = 0, const QString& category = "工具")
{
    addRecord("商品资料表", {{"商品编码", code}, {"商品名称", name}, {"规格型号", "标准"}, {"单位", "个"},
                             {"进货单价", "1"}, {"零售单价", retail}, {"批发单价", wholesale}, {"类别", category}});
    addRecord("仓库资料表", {{"商品编码", code}, {"商品名称", name}, {"类别", category},
                             {"库存数量", QString::number(inStock)}, {"最低库存", QString::number(minimum)}});
}

inline void addCustomer(const QString& code, const QString& category, const QString& name, bool noCredit = false,
                        const QString& receivable = "0")
{
    addRecord("客户资料表", {{"编码", code}, {"类别", category}, {"客户名称", name}, {"联系人", name + "的联系人"},
                             {"应收款", receivable}, {"可否欠账", noCredit ? "1" : "0"}});
}

struct Line {
    QString code, goodsCode, name;
    int quantity;
    QString amount;
    QString settled = "未结算";
    int dayOffset = 0;
    QString payment = "现金收款";
    QString customerCode = "KH001", customerCategory = "零售", customerName = "张三";
    QString goodsCategory = "工具";
};

inline void addLine(const Line& line)
{
    addRecord("销售表", {{"编码", line.code},
                         {"商品编码", line.goodsCode},
                         {"客户编码", line.customerCode},
                         {"日期", dayText(line.dayOffset)},
                         {"商品名称", line.name},
                         {"类别", line.goodsCategory},
                         {"规格型号", "标准"},
                         {"单位", "个"},
                         {"销售单价", "1"},
                         {"数量", QString::number(line.quantity)},
                         {"应收款", line.amount},
                         {"收款方式", line.payment},
                         {"客户类别", line.customerCategory},
                         {"客户名称", line.customerName},
                         {"联系人", line.customerName + "的联系人"},
                         {"结算", line.settled},
                         {"结算编码", line.settled == "未结算" ? "JS" : "JS2612201"},
                         {"操作员", "用户名：  前一班"}});
}

inline void addReceipt(const QString& code, const QString& received, int dayOffset = 0,
                       const QString& settlementCode = {})
{
    addRecord("增加收款表", {{"编码", code}, {"结算编码", settlementCode}, {"日期", dayText(dayOffset)},
                             {"收款项目", "客户收款"}, {"实收款", received}});
}

inline QString text(QWidget* window, const char* box) { return ui::box(window, box)->text(); }
inline void type(QWidget* window, const char* box, const QString& text) { ui::box(window, box)->setText(text); }
inline QRadioButton* radio(QWidget* window, const char* name) { return ui::child<QRadioButton>(window, name); }

// Chooses a row in a picker by its first cell and presses "选中".
inline std::function<int(QDialog*)> choosingRow(const QString& firstCell)
{
    return [firstCell](QDialog* dialog) {
        auto* picker = static_cast<Picker*>(dialog);
        const QAbstractItemModel* model = picker->list()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == firstCell)
                picker->list()->setCurrentIndex(model->index(row, 0));
        picker->chooseButton()->click();
        return dialog->result();
    };
}

// The goods button, and the goods chosen in the goods picker.
inline void pickGoods(TestWorld& world, SalesWindow& window, const QString& code)
{
    world.modal->handler = choosingRow(code);
    ui::press(&window, "超级按钮8");
    world.modal->handler = {};
}

inline void sell(TestWorld& world, SalesWindow& window, const QString& goodsCode, const QString& quantity)
{
    pickGoods(world, window, goodsCode);
    type(&window, "编辑框6", quantity);
    ui::press(&window, "超级按钮1");
}

inline Fields stockOf(const QString& goodsCode)
{
    return storedRecord("仓库资料表", equalsCondition("商品编码", goodsCode), {"库存数量"});
}
inline QString stockQuantity(const QString& goodsCode) { return stockOf(goodsCode).value("库存数量"); }

inline Fields cashTotals() { return storedRecord("现金表", {}, {"折扣总额", "账户总额"}); }

// Globals keep their values for the whole run; a test that starts a run afresh clears them.
inline void startRun()
{
    saleGoodsCode.clear();
    saleCustomerCode.clear();
    saleCustomerContact.clear();
    saleCustomerNoCredit = false;
    salePaymentMode.clear();
}

} // namespace sales
