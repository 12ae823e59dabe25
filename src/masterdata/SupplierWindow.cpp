/*
 * Describes the supplier list to the shared record window and builds its entry form. The member
 * record with table, key, captions and messages goes to PartnerWindow's constructor first. Then
 * the boxes are added one after another, the record list is initialised, and the focus is set
 * last.
 */
#include "masterdata/SupplierWindow.h"

#include "platform/WindowNames.h"
#include "store/Tables.h"

#include <QLineEdit>

namespace {

namespace suppliers = tables::suppliers;

RecordListWindow::Member supplierMember()
{
    RecordListWindow::Member member;
    member.className = windowName::supplier;
    member.title = QStringLiteral("供货商资料");
    member.table = suppliers::table;
    member.keyField = suppliers::code;
    member.captions = {"编码", "日期", "供货商名称", "联系人", "电话", "地址", "应付款"};
    // Eight fields stand against seven captions: the last, openingPayable, has no caption of its
    // own. Fields and captions match by position, so change both together.
    member.listFields = {suppliers::code,    suppliers::date,    suppliers::supplierName, suppliers::contact,
                         suppliers::phone,   suppliers::address, suppliers::payable,      suppliers::openingPayable};
    member.codePrefix = tables::codePrefixes::supplier.prefix;
    member.existsMessage = QStringLiteral("此供货商已存在");
    member.continueQuestion = QStringLiteral("你是否继续增加下一条供货商数据");
    // Counted from 0, as Grid counts columns, 2 is 供货商名称; reordering the captions shifts it.
    member.questionColumns = {2};
    member.questionEnd = QStringLiteral("’的供货商信息吗？");
    member.listCaption = QStringLiteral("供货商列表");
    member.groupLeftLess = 356;
    member.listHeightLess = 210;
    return member;
}

} // namespace

SupplierWindow::SupplierWindow()
    : PartnerWindow(supplierMember(), {QStringLiteral("供货商资料"), QStringLiteral("编辑框7")}, ledger::supplierAccount())
{
    addToForm(QStringLiteral("日期："), form()->dateShownBox());
    QLineEdit* name = addFieldBox(suppliers::supplierName, QStringLiteral("编辑框2"), QStringLiteral("供货商名称："),
                                  QStringLiteral("请输入供货商名称"));
    form()->setFirstEntryBox(name);
    addFieldBox(suppliers::contact, QStringLiteral("编辑框3"), QStringLiteral("联系人："), QStringLiteral("请输入联系人"));
    // Phone and opening payable pass no 请输入 text, unlike name, contact and address.
    addFieldBox(suppliers::phone, QStringLiteral("编辑框4"), QStringLiteral("电话："));
    addCodeBox();
    addFieldBox(suppliers::openingPayable, QStringLiteral("编辑框6"), QStringLiteral("初始应付款："));
    addFieldBox(suppliers::address, QStringLiteral("编辑框5"), QStringLiteral("地址："), QStringLiteral("请输入地址"));
    initRecordList();
    setOpeningFocus(name);
}
