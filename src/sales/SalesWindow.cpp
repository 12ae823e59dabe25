/*
 * Runs the sales counter's window: lines are entered, changed and deleted in the detail boxes, the
 * open ticket is settled, and stored sales are listed by filter. SalesTicket holds the ticket and
 * does the posting; the window checks the boxes, passes their texts on and shows the state the
 * ticket has read again. The amount box has two uses, the amount of the line being entered and the
 * amount due of the whole ticket, so many routines end by writing the due again. Writing a box in
 * code also fires its change signal, which makes the order of writes and clears matter.
 */
#include "sales/SalesWindow.h"

#include "forms/DateRangeDialog.h"
#include "forms/FormChecks.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/CustomerPicker.h"
#include "masterdata/GoodsPicker.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Grid.h"
#include "platform/ImageButton.h"
#include "platform/Services.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "sales/SalesGlobals.h"
#include "store/Amount.h"
#include "store/Dates.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// These texts must equal their entries in filterModes, because the chosen entry is compared with
// them as text; a caption changed in one place only would no longer start its search.
const QString dateSearch = QStringLiteral("日期查找");
const QString customerSearch = QStringLiteral("客户查找");
const QString codeSearch = QStringLiteral("编码查找");
const QString nameSearch = QStringLiteral("商品名称查找");
const QString categorySearch = QStringLiteral("商品类别查找");
// The first two entries are recognised by index, 0 for every sale and 1 for today's, so they have
// to stay in front.
const QStringList filterModes = {"显示全部", "显示当天", "日期查找", "客户查找", "编码查找", "商品名称查找", "商品类别查找"};

constexpr int toolbarHeight = 36;
constexpr int groupTop = toolbarHeight + 4;
constexpr int groupHeight = 47;
// Follows from the heights above it: 36 + 4 puts the groups at 40, and 40 + 47 + 2 puts the list
// at 89.
constexpr int listTop = groupTop + groupHeight + 2;
constexpr int detailWidth = 720;
constexpr int detailHeight = 150;

QLineEdit* hiddenBox(const QString& name, QWidget* parent)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->hide();
    return edit;
}

// The counter's image buttons are smaller than the record lists': caption beside the picture,
// or the picture alone for the small picker buttons.
QToolButton* counterButton(const QString& name, const QString& caption, QStyle::StandardPixmap icon, QWidget* parent,
                           const QString& accessibleName = {})
{
    QToolButton* button = imageButton(name, caption, icon, parent);
    if (caption.isEmpty()) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // A button that shows only a picture has no text to be announced by, so it is given an
        // accessible name here.
        button->setAccessibleName(accessibleName);
        button->setFixedSize(26, 24);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFixedSize(72, 30);
    }
    return button;
}

// Label and box side by side in a grid of label-box pairs.
void addPair(QGridLayout* grid, int row, int pair, const QString& caption, QWidget* field)
{
    // Each pair takes two columns: pair 2 puts its label in column 4 and its box in column 5.
    grid->addWidget(new QLabel(caption), row, pair * 2);
    grid->addWidget(field, row, pair * 2 + 1);
}

// Adding the box and the button to the layout makes the holder their parent, whatever parent they
// were created with; the holder gets its own when it is added to a group's layout.
QWidget* withButton(QLineEdit* edit, QToolButton* button)
{
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(edit, 1);
    row->addWidget(button);
    return holder;
}

} // namespace

// Members are initialised in the order the class declares them, so area must be declared before
// the widgets that take it as parent, and toolbar before warningButton.
SalesWindow::SalesWindow()
    : WorkingWindow(windowName::sales, QStringLiteral("销售")),
      area(new QWidget),
      toolbar(new QWidget(area)),
      separator(named(new QFrame(area), QStringLiteral("分隔条1"))),
      clockCaption(named(new QLabel(QStringLiteral("当前时间："), area), QStringLiteral("标签18"))),
      clockLabel(named(new QLabel(area), QStringLiteral("标签17"), QStringLiteral("当前时间："))),
      clock(new QTimer(this)),
      warningButton(named(new QPushButton(QStringLiteral("显示预警提示"), toolbar), QStringLiteral("按钮1"),
                          QStringLiteral("显示预警提示")))
{
    body()->addWidget(area, 1);
    clock->setObjectName(QStringLiteral("时钟1"));
    statusParts()->setObjectName(QStringLiteral("状态条1"));
    // Building comes before initialising, which writes into the boxes, the grid and the labels
    // made here.
    buildSalesWindow();
    initSalesWindow();
}

// Building

void SalesWindow::buildSalesWindow()
{
    // Creates the groups and connects their signals without placing them; their positions depend
    // on the window's size and are set in placeControls(). As the signals are connected here, the
    // texts written later during initialisation already run the handlers.
    buildToolbar();
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    filterGroup = buildFilterGroup();
    listGroup = named(new QGroupBox(QStringLiteral("销售列表"), area), QStringLiteral("分组框2"));
    salesGrid = named(new Grid(listGroup), QStringLiteral("高级表格1"), QStringLiteral("销售列表"));
    customerGroup = buildCustomerGroup();
    dayTotalGroup = named(new QGroupBox(area), QStringLiteral("分组框5"));
    dayTotalBox = namedBox(QStringLiteral("编辑框15"), QStringLiteral("当天实收金额："), true);
    auto* dayTotal = new QHBoxLayout(dayTotalGroup);
    dayTotal->setContentsMargins(6, 0, 6, 0);
    dayTotal->addWidget(new QLabel(QStringLiteral("当天实收金额：")));
    dayTotal->addWidget(dayTotalBox, 1);
    detailGroup = buildDetailGroup();
    paymentGroup = buildPaymentGroup();
    warningBox = buildWarningBox();
    settlementCodeBox = hiddenBox(QStringLiteral("编辑框16"), area);
    receiptCodeBox = hiddenBox(QStringLiteral("编辑框19"), area);
    connect(salesGrid, &Grid::cursorMoved, this, &SalesWindow::onSaleRowSelected);
    connect(clock, &QTimer::timeout, this, &SalesWindow::tickSalesClock);
}

void SalesWindow::buildToolbar()
{
    const struct {
        const char* name;
        const char* caption;
        QStyle::StandardPixmap icon;
        void (SalesWindow::*routine)();
    } tools[] = {
        {"超级按钮2", "修改", QStyle::SP_FileDialogDetailedView, &SalesWindow::modifySaleLine},
        {"超级按钮3", "删除", QStyle::SP_TrashIcon, &SalesWindow::deleteSaleLine},
        {"超级按钮4", "打印", QStyle::SP_ComputerIcon, &SalesWindow::printSalesList},
        {"超级按钮5", "返回", QStyle::SP_ArrowBack, &SalesWindow::closeSalesWindow},
    };
    // The buttons are 72 wide and placed 74 apart from 4 on, so left is 300 after the four of them
    // and the warning button starts at 308.
    int left = 4;
    for (const auto& tool : tools) {
        QToolButton* button =
            counterButton(QString::fromUtf8(tool.name), QString::fromUtf8(tool.caption), tool.icon, toolbar);
        button->move(left, 3);
        connect(button, &QToolButton::clicked, this, tool.routine);
        left += 74;
    }
    warningButton->setGeometry(left + 8, 4, 120, toolbarHeight - 8);
    warningButton->setAutoDefault(false);
    warningButton->hide();
    connect(warningButton, &QPushButton::clicked, this, &SalesWindow::showLowStockWarning);
}

QGroupBox* SalesWindow::buildFilterGroup()
{
    auto* group = named(new QGroupBox(QStringLiteral("查询筛选条件"), area), QStringLiteral("分组框3"));
    filterMode = new BoxOverList(QStringLiteral("编辑框10"), QStringLiteral("组合框1"), QStringLiteral("筛选条件："), group);
    filterMode->setItems(filterModes);
    setBoxReadOnly(filterMode->box(), true);
    filterBox = namedBox(QStringLiteral("编辑框8"), QStringLiteral("筛选内容："), true);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(6, 0, 6, 0);
    row->addWidget(new QLabel(QStringLiteral("筛选条件：")));
    row->addWidget(filterMode, 2);
    row->addWidget(new QLabel(QStringLiteral("筛选内容：")));
    row->addWidget(filterBox, 3);
    connect(filterMode, &BoxOverList::chosen, this, &SalesWindow::chooseSalesSearchMode);
    // Fires for texts set by code too, such as a picked customer or a date range;
    // filterSalesListByText() ignores those by looking at the search mode.
    connect(filterBox, &QLineEdit::textChanged, this, &SalesWindow::filterSalesListByText);
    return group;
}

QGroupBox* SalesWindow::buildCustomerGroup()
{
    auto* group = named(new QGroupBox(QStringLiteral("客户选择"), area), QStringLiteral("分组框4"));
    customerCategoryBox = namedBox(QStringLiteral("编辑框11"), QStringLiteral("类别："), true);
    customerBox = namedBox(QStringLiteral("编辑框18"), QStringLiteral("客户："), true);
    QToolButton* customerButton = counterButton(QStringLiteral("超级按钮6"), QString(), QStyle::SP_FileDialogContentsView,
                                                this, QStringLiteral("客户"));
    saleMode = new BoxOverList(QStringLiteral("编辑框12"), QStringLiteral("组合框3"), QStringLiteral("销售方式："), group);
    saleMode->setItems({QStringLiteral("零售"), QStringLiteral("批发")});
    setBoxReadOnly(saleMode->box(), true);
    saleMode->box()->setText(QStringLiteral("零售"));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(6, 0, 6, 0);
    row->addWidget(new QLabel(QStringLiteral("类别：")));
    row->addWidget(customerCategoryBox, 2);
    row->addWidget(new QLabel(QStringLiteral("客户：")));
    row->addWidget(withButton(customerBox, customerButton), 3);
    row->addWidget(new QLabel(QStringLiteral("销售方式：")));
    row->addWidget(saleMode, 2);
    connect(customerButton, &QToolButton::clicked, this, &SalesWindow::openCustomerPickerForSale);
    connect(saleMode, &BoxOverList::chosen, this, &SalesWindow::chooseSaleMode);
    return group;
}

QGroupBox* SalesWindow::buildDetailGroup()
{
    auto* group = named(new QGroupBox(QStringLiteral("销售详细"), area), QStringLiteral("分组框1"));
    dateBox = namedBox(QStringLiteral("编辑框21"), QStringLiteral("日期："), true);
    hiddenSaleDate = named(new QDateTimeEdit(group), QStringLiteral("日期框1"), QStringLiteral("日期："));
    // A date edit does not accept a date outside its range, so the range is widened before any
    // date is set.
    hiddenSaleDate->setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0)),
                                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
    hiddenSaleDate->hide();
    codeBox = namedBox(QStringLiteral("编辑框1"), QStringLiteral("销售编码："), true);
    nameBox = namedBox(QStringLiteral("编辑框2"), QStringLiteral("商品名称："), true);
    goodsCategoryBox = namedBox(QStringLiteral("编辑框9"), QStringLiteral("类别："), true);
    modelBox = namedBox(QStringLiteral("编辑框3"), QStringLiteral("规格型号："), true);
    unitBox = namedBox(QStringLiteral("编辑框4"), QStringLiteral("单位："), true);
    priceBox = namedBox(QStringLiteral("编辑框5"), QStringLiteral("单价："), true);
    quantityBox = namedBox(QStringLiteral("编辑框6"), QStringLiteral("数量："), false);
    setWholeNumberInput(quantityBox);
    amountBox = namedBox(QStringLiteral("编辑框7"), QStringLiteral("应收款："), true);
    receivedBox = namedBox(QStringLiteral("编辑框13"), QStringLiteral("实收款："), false);
    setDecimalInput(receivedBox);
    // A line edit has no signal for being clicked, so the press is caught in eventFilter().
    receivedBox->installEventFilter(this);
    changeBox = namedBox(QStringLiteral("编辑框14"), QStringLiteral("找零："), true);
    QToolButton* goodsButton = counterButton(QStringLiteral("超级按钮8"), QString(), QStyle::SP_FileDialogContentsView, this,
                                             QStringLiteral("商品"));
    QToolButton* submitButton =
        counterButton(QStringLiteral("超级按钮1"), QStringLiteral("提交"), QStyle::SP_DialogApplyButton, this);
    QToolButton* settleButton =
        counterButton(QStringLiteral("超级按钮9"), QStringLiteral("结算"), QStyle::SP_DialogOkButton, this);

    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(4);
    addPair(grid, 0, 0, QStringLiteral("日期："), dateBox);
    addPair(grid, 0, 1, QStringLiteral("销售编码："), codeBox);
    addPair(grid, 0, 2, QStringLiteral("商品名称："), withButton(nameBox, goodsButton));
    addPair(grid, 0, 3, QStringLiteral("类别："), goodsCategoryBox);
    addPair(grid, 1, 0, QStringLiteral("规格型号："), modelBox);
    addPair(grid, 1, 1, QStringLiteral("单位："), unitBox);
    addPair(grid, 1, 2, QStringLiteral("单价："), priceBox);
    addPair(grid, 1, 3, QStringLiteral("数量："), quantityBox);
    addPair(grid, 2, 0, QStringLiteral("应收款："), amountBox);
    addPair(grid, 2, 1, QStringLiteral("实收款："), receivedBox);
    addPair(grid, 2, 2, QStringLiteral("找零："), changeBox);
    auto* actions = new QHBoxLayout;
    actions->addWidget(submitButton);
    actions->addWidget(settleButton);
    // Row 2 has only three label-box pairs, in columns 0 to 5; the two buttons take the place of
    // the fourth.
    grid->addLayout(actions, 2, 6, 1, 2);

    connect(priceBox, &QLineEdit::textChanged, this, &SalesWindow::computeSaleLineAmount);
    connect(quantityBox, &QLineEdit::textChanged, this, &SalesWindow::onSaleQuantityChanged);
    connect(receivedBox, &QLineEdit::textChanged, this, &SalesWindow::onAmountReceivedChanged);
    connect(goodsButton, &QToolButton::clicked, this, &SalesWindow::openGoodsPickerForSale);
    connect(submitButton, &QToolButton::clicked, this, &SalesWindow::submitSaleLine);
    connect(settleButton, &QToolButton::clicked, this, &SalesWindow::onSettleClicked);
    return group;
}

QGroupBox* SalesWindow::buildPaymentGroup()
{
    auto* group = named(new QGroupBox(QStringLiteral("收款方式"), area), QStringLiteral("分组框6"));
    cashRadio = named(new QRadioButton(QStringLiteral("现金收款")), QStringLiteral("单选框1"), QStringLiteral("现金收款"));
    cardRadio = named(new QRadioButton(QStringLiteral("刷卡付款")), QStringLiteral("单选框2"), QStringLiteral("刷卡付款"));
    creditRadio = named(new QRadioButton(QStringLiteral("欠账")), QStringLiteral("单选框3"), QStringLiteral("欠账"));
    // Card payment cannot be chosen by the user, which leaves cash and credit as the modes that
    // settling tells apart.
    cardRadio->setEnabled(false);
    auto* radios = new QButtonGroup(group);
    // A button group is exclusive by default, so checking one radio unchecks the others;
    // selectPayment() relies on this.
    for (QRadioButton* radio : {cashRadio, cardRadio, creditRadio})
        radios->addButton(radio);
    cashRadio->setChecked(true);
    discountBox = namedBox(QStringLiteral("编辑框17"), QStringLiteral("折扣："), false);
    setDecimalInput(discountBox);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->addWidget(cashRadio, 0, 0);
    grid->addWidget(cardRadio, 0, 1);
    grid->addWidget(creditRadio, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("折扣：")), 2, 0);
    grid->addWidget(discountBox, 2, 1);
    // clicked comes from the user and not from setChecked(), so selecting credit in code, as for a
    // stored line, does not run the credit checks.
    connect(creditRadio, &QRadioButton::clicked, this, &SalesWindow::onCreditChosen);
    connect(discountBox, &QLineEdit::textChanged, this, &SalesWindow::onSaleDiscountChanged);
    return group;
}

QGroupBox* SalesWindow::buildWarningBox()
{
    auto* group = named(new QGroupBox(QStringLiteral("预警提示！"), area), QStringLiteral("分组框7"));
    group->resize(488, 360);
    warningText = named(new QPlainTextEdit(group), QStringLiteral("编辑框22"), QStringLiteral("预警提示！"));
    warningText->setReadOnly(true);
    warningText->setGeometry(10, 26, 468, 324);
    warningClose = named(new QLabel(QStringLiteral("×"), group), QStringLiteral("透明标签1"), QStringLiteral("关闭"));
    warningClose->setAttribute(Qt::WA_TranslucentBackground);
    warningClose->setGeometry(488 - 24, 2, 20, 20);
    warningClose->setCursor(Qt::PointingHandCursor);
    // A label has no click signal either, so closing the warning also goes through eventFilter().
    warningClose->installEventFilter(this);
    // The box lies over other groups when shown, and a filled background keeps them from showing
    // through.
    group->setAutoFillBackground(true);
    group->hide();
    return group;
}

bool SalesWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first, which makes the cast to a mouse event valid. The press is then
    // still handed to the base instead of being swallowed here.
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == receivedBox)
            onAmountReceivedClicked();
        else if (watched == warningClose)
            closeLowStockWarning();
    }
    return WorkingWindow::eventFilter(watched, event);
}

// Creation

void SalesWindow::initSalesWindow()
{
    clock->start(1000);
    setSaleDateNow();
    // saleDate() reads the hidden date edit, so the edit has to be set before this line.
    dateBox->setText(dateText(saleDate()));
    setOpeningFocus(quantityBox);
    // Takes entries 0 to 8 and leaves out the stored key at position Id, which travels as the
    // row's id and has no column.
    salesGrid->setCaptions(SalesTicket::listedFields().mid(0, SalesTicket::Id));
    salesGrid->horizontalHeader()->setHighlightSections(false);
    copyMainStatusParts(statusParts());
    // The ticket is opened here, before anything below shows its lines, code, takings or customer.
    // The title stays empty when the sales table cannot be opened.
    setWindowTitle(ticket.open() ? QStringLiteral("销售") : QString());
    showOpenTicket();
    codeBox->setText(ticket.nextCode());
    showDayTotal();
    showCustomer();
    followPaymentMode();
    sumAmountDue();
    // The timer first fires after a second, so the label is filled once by hand.
    tickSalesClock();
}

double SalesWindow::now() const { return dateTimeValue(services::clock().now()); }
// The day in the hidden date edit, which moves on only when setSaleDateNow() runs: at opening,
// after a submitted line and after a settlement. now() gives the current moment instead.
double SalesWindow::saleDate() const { return datePart(dateTimeValue(hiddenSaleDate->dateTime())); }
void SalesWindow::setSaleDateNow() { hiddenSaleDate->setDateTime(services::clock().now()); }
// Part 1 holds the operator only after initSalesWindow() has copied the main window's status
// parts.
QString SalesWindow::operatorText() const { return statusParts()->partText(1); }

// The ticket

void SalesWindow::showSales(const RowFilter& filter)
{
    ListRows rows = ticket.listed(filter);
    salesGrid->setRows(std::move(rows.cells), std::move(rows.ids));
}

// Shows the lines as the ticket last read them. That is enough after a posting, which rereads them
// itself; elsewhere loadOpenTicket() reads them first.
void SalesWindow::showOpenTicket() { salesGrid->setRows(ticket.lines(), ticket.lineIds()); }

void SalesWindow::loadOpenTicket()
{
    ticket.reload();
    showOpenTicket();
}

void SalesWindow::showCustomer()
{
    customerCategoryBox->setText(ticket.customer().category);
    customerBox->setText(ticket.customer().name);
}

// The radios follow the payment mode of the line the customer was taken from: "现金收款" or "欠账";
// any other text leaves them.
void SalesWindow::followPaymentMode()
{
    const QString mode = ticket.paymentMode();
    if (mode == tables::sales::cashMode || mode == tables::sales::creditMode)
        selectPayment(mode == tables::sales::creditMode);
}

void SalesWindow::sumAmountDue() { amountBox->setText(ticket.amountDue()); }

void SalesWindow::showDayTotal() { dayTotalBox->setText(ticket.dayTotal()); }

// Submission

void SalesWindow::submitSaleLine()
{
    // Checks and posts one line, stopping at the first check that fails. The customer comes from
    // the ticket and the goods code from the global, since no box here shows either code.
    if (!requiredBoxesFilled(this, {{nameBox, QStringLiteral("请选择商品")}, {quantityBox, QStringLiteral("请输入数量")}}))
        return;
    const std::optional<int> quantity = quantityBoxValue(this, quantityBox, QStringLiteral("数量"));
    if (!quantity || !checkAmountBox(this, priceBox, QStringLiteral("单价"), AmountSign::NotNegative))
        return;
    const SaleCustomer& customer = ticket.customer();
    const ledger::SaleLineEntry entry{codeBox->text(),   saleGoodsCode,    customer.code,     saleDate(),
                                      nameBox->text(),   goodsCategoryBox->text(), modelBox->text(),
                                      unitBox->text(),   priceBox->text(), *quantity,         paymentModeText(),
                                      customer.category, customer.name,    customer.contact,  operatorText(),
                                      now()};
    // On failure the boxes keep their texts, so the user can correct them and submit again.
    if (!showResult(this, ticket.add(entry)))
        return;
    showOpenTicket();
    // buildLowStockWarning() appends to the text it finds, so the old warnings are removed first.
    warningText->clear();
    buildLowStockWarning();
    // The order matters: nameBox goes before quantityBox, so emptying the quantity computes no
    // amount, and receivedBox before changeBox, since emptying the first writes change into the
    // second.
    for (QLineEdit* edit : {codeBox, nameBox, modelBox, unitBox, priceBox, quantityBox, filterBox, goodsCategoryBox,
                            filterMode->box(), receivedBox, changeBox, dayTotalBox})
        edit->clear();
    statusParts()->setPartText(3, QString());
    setSaleDateNow();
    codeBox->setText(ticket.nextCode());
    showDayTotal();
    // Comes after the clearing, because emptying priceBox writes a line amount into amountBox.
    sumAmountDue();
}

// Settlement

void SalesWindow::onSettleClicked()
{
    // Only a cash settlement needs the amount received; on credit the box may stay empty and
    // settling goes on.
    if (cashRadio->isChecked() && receivedBox->text().isEmpty()) {
        services::inform(this, QStringLiteral("请输入实收款"));
        return;
    }
    settleTicket();
}

void SalesWindow::settleTicket()
{
    if (!checkAmountBox(this, receivedBox, QStringLiteral("实收款"), AmountSign::NotNegative)
        || !checkAmountBox(this, discountBox, QStringLiteral("折扣"), AmountSign::NotNegative))
        return;
    const SaleCustomer& customer = ticket.customer();
    // The question comes after the amount checks, so the user is asked only about amounts that
    // passed. Declining posts nothing and leaves the boxes as they are.
    if (!services::ask(this, QStringLiteral("你确定要结算‘") + customer.identityText()
                                 + QStringLiteral("’的购买信息吗？请核对，结算后不能修改和删除")))
        return;
    if (!cashRadio->isChecked() && !creditRadio->isChecked())
        return;
    // At least one of the two radios is checked at this point, so anything that is not credit is
    // cash.
    const ledger::Settlement settlement{
        creditRadio->isChecked() ? ledger::Settlement::Payment::Credit : ledger::Settlement::Payment::Cash,
        receivedBox->text(), discountBox->text(), customer.code, customer.category, customer.name,
        customer.contact, saleDate(), operatorText(), now()};
    ledger::TicketSettled settled;
    if (!showResult(this, ticket.settle(settlement, &settled)))
        return;
    // The two codes made by the settlement are kept in hidden boxes, and are written only once it
    // has succeeded.
    settlementCodeBox->setText(settled.settlementCode.code);
    receiptCodeBox->setText(settled.receiptCode.code);
    finishSettlement();
}

// codeBox is not among the boxes cleared, because a settlement keeps the code made for the next
// line. The ticket was already read again while settling, so showing it is enough.
void SalesWindow::finishSettlement()
{
    for (QLineEdit* edit : {nameBox, modelBox, unitBox, priceBox, quantityBox, amountBox, filterBox, goodsCategoryBox,
                            filterMode->box(), receivedBox, changeBox, dayTotalBox, discountBox})
        edit->clear();
    setSaleDateNow();
    showOpenTicket();
    sumAmountDue();
    showDayTotal();
}

// Entry

QString SalesWindow::paymentModeText() const
{
    if (cashRadio->isChecked())
        return tables::sales::cashMode;
    // With neither cash nor credit checked the mode is an empty text.
    return creditRadio->isChecked() ? tables::sales::creditMode : QString();
}

void SalesWindow::selectPayment(bool credit)
{
    (credit ? creditRadio : cashRadio)->setChecked(true);
}

SalePayment SalesWindow::payment() const { return {amountBox->text(), receivedBox->text(), discountBox->text()}; }

void SalesWindow::computeSaleLineAmount()
{
    // For example, a price of 12.5 and a quantity of 4 give 50. This overwrites whatever amountBox
    // held, the ticket's amount due included.
    amountBox->setText(amountText(Decimal::of(priceBox->text()) * Decimal::of(quantityBox->text())));
}

void SalesWindow::onSaleQuantityChanged()
{
    // Without a goods name no line is being entered and amountBox may show the ticket's amount
    // due, which a change of quantity must not overwrite.
    if (!nameBox->text().isEmpty())
        computeSaleLineAmount();
}

void SalesWindow::showChange() { changeBox->setText(SalesTicket::change(payment())); }

void SalesWindow::onAmountReceivedChanged()
{
    // On credit, 100 received for an amount of 80 brings the message, and changeBox keeps its
    // previous text because the routine returns early.
    if (creditRadio->isChecked() && SalesTicket::overpaid(payment())) {
        services::inform(this, QStringLiteral("实付款大于应付款不能选择欠账"));
        return;
    }
    showChange();
}

void SalesWindow::onSaleDiscountChanged()
{
    // Any text counts, a "0" included. The discount stays in its box and the payment falls back to
    // cash, after which the change is computed with it.
    if (creditRadio->isChecked() && !discountBox->text().isEmpty()) {
        services::inform(this, QStringLiteral("折扣不能欠账"));
        selectPayment(false);
    }
    showChange();
}

void SalesWindow::onCreditChosen()
{
    // The refusals are collected before the first message, so falling back to cash does not
    // shorten the list: a customer without credit who also has a discount entered brings two
    // messages.
    for (const QString& refusal : ticket.creditRefusals(payment())) {
        services::inform(this, refusal);
        selectPayment(false);
    }
}

// Reads the last picked or shown goods again to get the price for the new sale mode; when that
// code is not stored, the boxes stay as they are.
void SalesWindow::chooseSaleMode()
{
    StoreTable goods;
    if (goods.openStoreTable(tables::goods::table) && goods.findFirst(tables::goods::goodsCode, saleGoodsCode))
        readSaleGoodsPrice(goods);
}

void SalesWindow::readSaleGoodsPrice(const StoreTable& goods)
{
    const QString priceField = goodsPriceField(saleMode->text());
    nameBox->setText(goods.readText(tables::goods::goodsName));
    goodsCategoryBox->setText(goods.readText(tables::goods::category));
    modelBox->setText(goods.readText(tables::goods::model));
    unitBox->setText(goods.readText(tables::goods::unit));
    // A mode with no price field empties the price. If the text changes, the box's signal computes
    // the line amount from it.
    writeBoxText(priceBox, priceField.isEmpty() ? QString() : goods.readText(priceField));
}

// Emptying priceBox can write a line amount into amountBox, so a caller that wants the ticket's
// amount due there must set it afterwards.
void SalesWindow::clearGoodsBoxes()
{
    for (QLineEdit* edit : {nameBox, modelBox, unitBox, priceBox, quantityBox, goodsCategoryBox})
        edit->clear();
}

void SalesWindow::openGoodsPickerForSale()
{
    for (QLineEdit* edit : {quantityBox, amountBox, filterBox, filterMode->box(), discountBox})
        edit->clear();
    // The filter boxes have just been emptied, so the list goes back to the open ticket to agree
    // with them.
    loadOpenTicket();
    sumAmountDue();
    openGoodsPicker(this);
}

void SalesWindow::openCustomerPickerForSale()
{
    // Refused before the picker opens, which spares the user a choice that takeCustomer() would
    // turn down.
    if (ticket.hasOpenLine()) {
        services::inform(this, QStringLiteral("此客户未结算不能选择其他客户"));
        return;
    }
    // Emptying the filter mode also makes customerPickFiltersList() false, so the customer picked
    // goes to the ticket and not to the list's filter.
    clearFilterBoxes();
    openCustomerPicker(this);
}

// A press in the box turns from entering a line to paying the ticket: the goods boxes are emptied
// and amountBox shows the whole amount due, so the change is then computed against that. The due
// is written last because emptying the price overwrites it.
void SalesWindow::onAmountReceivedClicked()
{
    loadOpenTicket();
    clearGoodsBoxes();
    sumAmountDue();
}

// The pickers and dialogs

QString SalesWindow::goodsPriceKind() const { return saleMode->text(); }

GoodsPickTarget::GoodsBoxes SalesWindow::goodsBoxes()
{
    // The address of the global is handed over with the boxes, so the goods code can be written
    // there while the boxes take the visible texts.
    return {&saleGoodsCode, nameBox, goodsCategoryBox, modelBox, unitBox, priceBox};
}

bool SalesWindow::customerPickFiltersList() const { return filterMode->text() == customerSearch; }

// Whoever opened the picker: while a line is open the ticket keeps its customer.
QString SalesWindow::takePickedCustomer(const PickedCustomer& customer)
{
    // The ticket checks for an open line again here, since a picker opened from the filter list
    // has not passed the test in openCustomerPickerForSale().
    const QString refusal =
        ticket.takeCustomer({customer.code, customer.category, customer.name, customer.contact, customer.noCredit});
    if (!refusal.isEmpty())
        return refusal;
    showCustomer();
    // Credit may still be selected from the previous customer; one who may not buy on credit is
    // put back to cash.
    if (ticket.customer().noCredit)
        selectPayment(false);
    return {};
}

void SalesWindow::filterListByCustomer(const PickedCustomer& customer)
{
    // The text has to be in the box first, as loadSalesListByCustomer() reads its filter from
    // there.
    filterBox->setText(customer.identityText());
    loadSalesListByCustomer();
}

void SalesWindow::listDateRange(double firstDay, double lastDay)
{
    // Stored before the call, because loadSalesListForDay() is given only the last day and takes
    // the first from this global.
    saleFilterDay = firstDay;
    loadSalesListForDay(lastDay);
}

void SalesWindow::setDateRangeText(const QString& text) { filterBox->setText(text); }

QString SalesWindow::searchModeText() const { return filterMode->text(); }
QString SalesWindow::categoryFilterText() const { return filterBox->text(); }
void SalesWindow::setCategoryFilterText(const QString& category) { filterBox->setText(category); }
void SalesWindow::loadListByCategory() { loadSalesListByCategory(); }

// Lines

QString SalesWindow::selectedCell(int column) const { return salesGrid->cellText(salesGrid->cursorRow(), column); }
qint64 SalesWindow::selectedId() const { return salesGrid->rowId(salesGrid->cursorRow()); }

void SalesWindow::onSaleRowSelected(int row)
{
    // Rows below 1 hold no sale line, so the boxes keep their texts.
    if (row < 1)
        return;
    for (QLineEdit* edit : {nameBox, modelBox, unitBox, goodsCategoryBox})
        edit->clear();
    // Set for settled rows too, from the cell's text and cut towards zero: 3.7 becomes 3.
    saleOldQuantity = int(std::trunc(toAmount(salesGrid->cellText(row, SalesTicket::Quantity))));
    // A settled row only empties the four goods boxes; the ticket keeps its customer and payment
    // mode.
    if (salesGrid->cellText(row, SalesTicket::Settled) != tables::sales::open)
        return;
    // Nothing is shown when the row's record is no longer stored, although the list still has it.
    if (const std::optional<ShownSaleLine> line = ticket.showLine(salesGrid->rowId(row)))
        showSaleLine(*line);
}

// Writes the boxes in an order that lets the stored values stand: price and quantity fire a
// computed amount, so the amount follows them, and the amount received fires a computed change, so
// the change comes after it.
void SalesWindow::showSaleLine(const ShownSaleLine& line)
{
    saleGoodsCode = line.goodsCode;
    nameBox->setText(line.name);
    modelBox->setText(line.model);
    unitBox->setText(line.unit);
    priceBox->setText(line.price);
    quantityBox->setText(line.quantity);
    amountBox->setText(line.amount);
    goodsCategoryBox->setText(line.category);
    receivedBox->setText(line.received);
    changeBox->setText(line.change);
    showCustomer();
    statusParts()->setPartText(3, QStringLiteral("原始") + line.operatorText);
    followPaymentMode();
}

// "请选择数据" without a row, settledMessage for a settled one.
bool SalesWindow::selectedLineOpen(const QString& settledMessage)
{
    // Without this test the settled cell would be read from a row that holds no line.
    if (salesGrid->cursorRow() < 1) {
        services::inform(this, QStringLiteral("请选择数据"));
        return false;
    }
    if (selectedCell(SalesTicket::Settled) == tables::sales::closed) {
        services::inform(this, settledMessage);
        return false;
    }
    return true;
}

// The question ("你确定要修改‘", "你确定要删除‘") about the selected row's goods name and model.
bool SalesWindow::confirmSelected(const QString& question)
{
    return services::ask(this, question + selectedCell(SalesTicket::GoodsName) + selectedCell(SalesTicket::Model)
                                   + QStringLiteral("’的销售信息吗？"));
}

void SalesWindow::modifySaleLine()
{
    if (!selectedLineOpen(QStringLiteral("此单已结算不能修改")) || !confirmSelected(QStringLiteral("你确定要修改‘")))
        return;
    // An empty or unusable box stops the change here, after the user has confirmed it but before
    // anything is posted.
    if (!requiredBoxesFilled(this, {{quantityBox, QStringLiteral("请输入数量")}}))
        return;
    const std::optional<int> quantity = quantityBoxValue(this, quantityBox, QStringLiteral("数量"));
    if (!quantity || !checkAmountBox(this, priceBox, QStringLiteral("单价"), AmountSign::NotNegative)
        || !checkAmountBox(this, receivedBox, QStringLiteral("实收款"), AmountSign::NotNegative))
        return;
    // Customer category and name come from the ticket, which took them from this line when its row
    // was selected; the payment mode comes from the radios as they stand now.
    const ledger::SaleLineChange change{saleGoodsCode,      priceBox->text(),    goodsPriceField(saleMode->text()),
                                        *quantity,          receivedBox->text(), changeBox->text(),
                                        paymentModeText(),  ticket.customer().category,
                                        ticket.customer().name, operatorText()};
    if (!showResult(this, ticket.modify(selectedId(), change)))
        return;
    showOpenTicket();
    for (QLineEdit* edit : {nameBox, modelBox, unitBox, goodsCategoryBox})
        edit->clear();
    showDayTotal();
    // Puts the ticket's new amount due in place of the changed line's amount.
    sumAmountDue();
}

void SalesWindow::deleteSaleLine()
{
    if (!selectedLineOpen(QStringLiteral("此单已结算不能删除")) || !confirmSelected(QStringLiteral("你确定要删除‘")))
        return;
    // The id is read from the selected row before the list is replaced, since afterwards the
    // cursor may stand on another line.
    if (!showResult(this, ticket.remove(selectedId())))
        return;
    // Part 3 named the operator of the line shown, and that line is now gone.
    statusParts()->setPartText(3, QString());
    showOpenTicket();
    for (QLineEdit* edit : {nameBox, modelBox, unitBox, priceBox, quantityBox, filterBox, goodsCategoryBox,
                            filterMode->box(), receivedBox, changeBox, dayTotalBox})
        edit->clear();
    codeBox->setText(ticket.nextCode());
    showDayTotal();
    sumAmountDue();
}

// Lists

void SalesWindow::clearFilterBoxes()
{
    filterBox->clear();
    filterMode->clear();
}

void SalesWindow::chooseSalesSearchMode(int index)
{
    const QString mode = filterModes.value(index);
    // The mode is written before a dialog or picker opens, because their callbacks ask for it:
    // customerPickFiltersList() would otherwise send a picked customer to the ticket.
    filterMode->box()->setText(mode);
    filterBox->clear();
    // Only the code and goods-name searches are typed by hand; in the other modes the box is
    // filled by a choice and stays read-only.
    setBoxReadOnly(filterBox, mode != codeSearch && mode != nameSearch);
    if (index == 0) {
        loadSalesList();
    } else if (index == 1) {
        loadTodaySalesList();
    } else if (mode == dateSearch) {
        openDateRangeDialog(this);
    } else if (mode == customerSearch) {
        openCustomerPicker(this);
    } else if (mode == categorySearch) {
        GoodsCategoryDialog dialog(this);
        services::openModal(&dialog);
    }
}

void SalesWindow::filterSalesListByText()
{
    const QString mode = filterMode->text();
    // Emptying the box lists nothing anew, so the rows found last stay on screen until another
    // search or load.
    if ((mode != codeSearch && mode != nameSearch) || filterBox->text().isEmpty())
        return;
    // GBK takes one byte for an ASCII character and two for a Chinese one, so "AB中" counts 4.
    salesFilterLength = gbkByteLength(filterBox->text());
    if (mode == codeSearch)
        loadSalesListByCode();
    else
        loadSalesListByName();
}

// An empty filter sets no condition, so open and settled lines are both listed.
void SalesWindow::loadSalesList() { showSales(RowFilter()); }

void SalesWindow::loadTodaySalesList()
{
    const double today = datePart(now());
    showSales(RowFilter().onDays(today, today));
}

void SalesWindow::loadSalesListByCode() { showSales(RowFilter().contains(tables::sales::code, filterBox->text())); }

void SalesWindow::loadSalesListByName()
{
    showSales(RowFilter().contains(tables::sales::goodsName, filterBox->text()));
}

void SalesWindow::loadSalesListByCustomer()
{
    // With an empty box the list keeps its rows instead of being searched for an empty identity.
    if (!filterBox->text().isEmpty())
        showSales(RowFilter().equals(tables::sales::customerIdentity, filterBox->text()));
}

void SalesWindow::loadSalesListByCategory()
{
    showSales(RowFilter().equals(tables::sales::category, filterBox->text()));
}

// The days from saleFilterDay to lastDay, the latest first.
void SalesWindow::loadSalesListForDay(double lastDay)
{
    showSales(RowFilter().onDays(saleFilterDay, lastDay).inOrder(RowOrder::LatestDayFirst));
}

// The low-stock warning

// Every stock row of a goods item that is stored: rows left by deleted goods are not told.
void SalesWindow::buildLowStockWarning()
{
    StoreTable goods, stock;
    goods.openStoreTable(tables::goods::table);
    stock.openStoreTable(tables::stock::table);
    QSet<QString> stored;
    // The codes go into a set first, so each stock row can be checked without searching the goods
    // table again.
    for (const QStringList& row : goods.readFilteredRows({tables::goods::goodsCode}, RowFilter()))
        stored.insert(row.value(0));
    const QList<QStringList> rows = stock.readFilteredRows(
        {tables::stock::goodsCode, tables::stock::goodsName, tables::stock::quantity, tables::stock::minimumStock},
        RowFilter());
    // Starts from the text already there, so callers that want only the present warnings must
    // clear it first.
    QString text = warningText->toPlainText();
    for (const QStringList& row : rows) {
        const qint64 quantity = row.value(2).toLongLong();
        const qint64 minimum = row.value(3).toLongLong();
        // A minimum of 0, which an empty or non-numeric text also gives, turns the warning off for
        // that row. Reaching the minimum is enough: with a minimum of 10, a stock of 9 is told and
        // 10 is not.
        if (!stored.contains(row.value(0)) || minimum == 0 || quantity >= minimum)
            continue;
        // Inside the loop, so the box opens only when at least one row is told, and is raised
        // above the groups it covers.
        warningBox->show();
        warningBox->raise();
        text += QStringLiteral("\r\n\r\n仓库中：") + row.value(1) + QStringLiteral(" 库存数量小于最低库存")
                + QString::number(minimum);
    }
    warningText->setPlainText(text);
}

void SalesWindow::showLowStockWarning()
{
    warningText->clear();
    // The stock is read again, so the text shows today's state of the table and not what was
    // written when the box was closed; if nothing is low any more, the box stays hidden.
    buildLowStockWarning();
    warningButton->hide();
}

void SalesWindow::closeLowStockWarning()
{
    warningBox->hide();
    // While there is text, the toolbar button takes the box's place as the way to open it again.
    warningButton->setVisible(!warningText->toPlainText().isEmpty());
}

// The frame

void SalesWindow::tickSalesClock() { clockLabel->setText(dateText(now())); }

void SalesWindow::printSalesList() { salesGrid->print(QStringLiteral("销售")); }

void SalesWindow::closeSalesWindow() { returnToMain(); }

// Places everything for a window of w by h. At 1000 by 700 the list is 978 by 430, the detail
// group starts at y = 520 and ends at 670, and the payment group stands beside it at x = 732. The
// list is sized before the detail group and that one before the payment group, because each reads
// the geometry of the one before.
void SalesWindow::placeControls(int w, int h)
{
    toolbar->setGeometry(0, 0, w, toolbarHeight);
    filterGroup->setGeometry(8, groupTop, 430, groupHeight);
    customerGroup->setGeometry(446, groupTop, 505, groupHeight);
    dayTotalGroup->setGeometry(customerGroup->x() + 514, customerGroup->y(), 230, groupHeight);
    listGroup->setGeometry(10, listTop, std::max(w - 22, 0), std::max(h - 270, 0));
    detailGroup->move(8, detailGroup->y());
    separator->setGeometry(0, toolbarHeight, w, 2);
    detailGroup->setGeometry(detailGroup->x(), listGroup->height() + 90, detailWidth, detailHeight);
    paymentGroup->setGeometry(detailGroup->width() + 12, detailGroup->y(), 250, detailHeight);
    // 244 is half of the box's width of 488, which centres it across the window.
    warningBox->move(w / 2 - 244, h / 2 - 200);
    clockLabel->setGeometry(w - 200, 8, 196, 20);
    clockCaption->setGeometry(clockLabel->x() - 72, 8, 70, 20);
    // The sizes are kept from going below 0 when the window is smaller than the margins taken off.
    salesGrid->setGeometry(10, 20, std::max(listGroup->width() - 20, 0), std::max(listGroup->height() - 30, 0));
    const int gw = salesGrid->width();
    // One divisor for each of the nine listed columns, in their order. A grid 958 wide gives the
    // code 63, the date 106 and the goods name 136; together the shares come to just under the
    // full width.
    const int divisors[] = {15, 9, 7, 9, 15, 9, 9, 9, 6};
    for (int column = 0; column < 9; ++column)
        salesGrid->setColumnWidth(column, gw / divisors[column]);
}
