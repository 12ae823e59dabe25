/*
 * Shows the capital injections and the cash totals, and lets the user record an injection or
 * withdraw a selected one. The window reads through two tables that it opens at the start,
 * injections and cash, while the changes themselves go through the ledger functions. After a
 * successful posting the list is rebuilt and the totals are shown again. Selecting a row copies
 * that record into the entry form.
 */
#include "masterdata/CashAccountWindow.h"

#include "forms/FormChecks.h"
#include "ledger/Capital.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/ImageButton.h"
#include "platform/Services.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "platform/WorkingWindow.h"
#include "store/Dates.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

namespace capital = tables::capital;
namespace cashTotals = tables::cash;

// The position in this list is also the column in injectionList, so the header labels must keep
// the same order. loadCapitalInjectionList relies on the key being at 0 and the date at 1, and
// copies the rest as plain text.
const QStringList injectionFields = {capital::key,      capital::date,   capital::injector, capital::idNumber,
                                     capital::currency, capital::amount, capital::note};

} // namespace

// Fills the currency list and is indexed by the position chosen there, so both share one order.
// The first entry is the form's starting currency.
const QStringList CashAccountWindow::currencies = {"人民币", "美元", "港元", "台币", "英镑"};

// The object name is set before registration, which passes it on. The widgets must exist before
// initCashAccountWindow fills them.
CashAccountWindow::CashAccountWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(windowName::cashAccount);
    windowRegistry::add(this, objectName());
    buildCashAccountWindow();
    initCashAccountWindow();
}

// Pairs with the registration in the constructor, so the registry is told before the window is
// gone.
CashAccountWindow::~CashAccountWindow() { windowRegistry::remove(this); }

void CashAccountWindow::buildCashAccountWindow()
{
    // This hidden widget holds the date that a new injection is posted with; dateBox only displays
    // it. It is set once, so a window left open past midnight still posts the date it shows.
    formDate = named(new QDateTimeEdit(services::clock().now(), this), QStringLiteral("日期框1"));
    formDate->hide();
    dateBox = namedBox(QStringLiteral("编辑框10"), QStringLiteral("日期："), true);
    injectorBox = namedBox(QStringLiteral("编辑框6"), QStringLiteral("注入人："), false);
    identityBox = namedBox(QStringLiteral("编辑框8"), QStringLiteral("身份证："), false);
    // The currency posted is the text of this box, not the current item of currencyList, which
    // only copies a choice into it.
    currencyBox = namedBox(QStringLiteral("编辑框3"), QStringLiteral("币种："), true);
    currencyBox->setText(currencies.first());
    currencyList = named(new QComboBox, QStringLiteral("组合框1"), QStringLiteral("币种："));
    currencyList->addItems(currencies);
    amountBox = namedBox(QStringLiteral("编辑框1"), QStringLiteral("金额："), false);
    setDecimalInput(amountBox);
    noteBox = named(new QPlainTextEdit, QStringLiteral("编辑框2"), QStringLiteral("注入说明："));
    // Room for two lines of text plus 12 pixels: a line spacing of 16 gives a height of 44.
    noteBox->setFixedHeight(2 * noteBox->fontMetrics().lineSpacing() + 12);
    injectedTotalBox = namedBox(QStringLiteral("编辑框7"), QStringLiteral("注入总额："), true);
    discountTotalBox = namedBox(QStringLiteral("编辑框5"), QStringLiteral("折扣总额："), true);
    rebateTotalBox = namedBox(QStringLiteral("编辑框9"), QStringLiteral("回扣总额："), true);
    accountTotalBox = namedBox(QStringLiteral("编辑框4"), QStringLiteral("账户总额："), true);

    auto* toolbar = new QHBoxLayout;
    const struct {
        const char* caption;
        QStyle::StandardPixmap picture;
        void (CashAccountWindow::*routine)();
    } tools[] = {{"撤出", QStyle::SP_TrashIcon, &CashAccountWindow::withdrawCapital},
                 {"打印", QStyle::SP_ComputerIcon, nullptr},
                 {"取消", QStyle::SP_DialogCancelButton, &CashAccountWindow::clearCapitalInjectionForm},
                 {"返回", QStyle::SP_ArrowBack, &CashAccountWindow::closeCashAccountWindow},
                 {"显示全部", QStyle::SP_FileDialogListView, &CashAccountWindow::showAllCapitalInjections}};
    for (const auto& [caption, picture, routine] : tools) {
        const QString text = QString::fromUtf8(caption);
        QToolButton* tool = imageButton(text, text, picture);
        if (routine)
            connect(tool, &QToolButton::clicked, this, routine);
        toolbar->addWidget(tool);
    }
    toolbar->addStretch();

    auto* currencyRow = new QHBoxLayout;
    currencyRow->addWidget(currencyBox, 1);
    currencyRow->addWidget(currencyList);
    // The activated signal also fires when the user picks the item that is already current. That
    // lets the same currency be chosen again after a selected record has put another one in the
    // box.
    connect(currencyList, &QComboBox::activated, this, [this](int index) { currencyBox->setText(currencies.value(index)); });

    auto* injectionGroup = new QGroupBox(QStringLiteral("注入资金"));
    auto* injectionForm = new QFormLayout(injectionGroup);
    injectionForm->addRow(QStringLiteral("日期："), dateBox);
    injectionForm->addRow(QStringLiteral("注入人："), injectorBox);
    injectionForm->addRow(QStringLiteral("身份证："), identityBox);
    injectionForm->addRow(QStringLiteral("币种："), currencyRow);
    injectionForm->addRow(QStringLiteral("金额："), amountBox);
    injectionForm->addRow(QStringLiteral("注入说明："), noteBox);
    QToolButton* injectButton =
        imageButton(QStringLiteral("超级按钮6"), QStringLiteral("注入"), QStyle::SP_DialogApplyButton);
    connect(injectButton, &QToolButton::clicked, this, &CashAccountWindow::injectCapital);
    injectionForm->addRow(injectButton);

    auto* totalsGroup = new QGroupBox(QStringLiteral("账户额度"));
    auto* totalsForm = new QFormLayout(totalsGroup);
    totalsForm->addRow(QStringLiteral("注入总额："), injectedTotalBox);
    totalsForm->addRow(QStringLiteral("折扣总额："), discountTotalBox);
    totalsForm->addRow(QStringLiteral("回扣总额："), rebateTotalBox);
    totalsForm->addRow(QStringLiteral("账户总额："), accountTotalBox);

    injectionList = named(new QTreeWidget, QStringLiteral("注入资金列表"));
    injectionList->setRootIsDecorated(false);
    injectionList->setHeaderLabels({"编号", "注入日期", "注入人", "身份证", "币种", "注入金额", "注入说明"});
    injectionList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(injectionList, &QTreeWidget::itemSelectionChanged, this, &CashAccountWindow::onCapitalInjectionSelected);
    auto* listGroup = new QGroupBox(QStringLiteral("注入资金列表"));
    (new QVBoxLayout(listGroup))->addWidget(injectionList);

    auto* groups = new QHBoxLayout;
    groups->addWidget(injectionGroup, 3);
    groups->addWidget(totalsGroup, 2);

    status = new StatusParts(this);
    auto* frame = new QVBoxLayout(this);
    frame->addLayout(toolbar);
    frame->addLayout(groups);
    frame->addWidget(listGroup, 1);
    frame->addWidget(status);
    resize(900, 640);
}

void CashAccountWindow::initCashAccountWindow()
{
    dateBox->setText(dateText(datePart(dateTimeValue(formDate->dateTime()))));
    if (injections.openStoreTable(capital::table))
        setWindowTitle(QStringLiteral("现金账户"));
    // showCashTotals reads the current record without moving, so the table has to be placed on its
    // first row here.
    if (cash.openStoreTable(cashTotals::table)) {
        cash.moveFirst();
        showCashTotals();
    }
    status->setPartText(0, QStringLiteral("现金账户"));
    copyMainStatusParts(status);
    status->fitToWidth(width());
}

void CashAccountWindow::showCashTotals()
{
    // With no current record the boxes keep whatever they show.
    if (!cash.atRecord())
        return;
    injectedTotalBox->setText(cash.readText(cashTotals::injected));
    discountTotalBox->setText(cash.readText(cashTotals::discount));
    rebateTotalBox->setText(cash.readText(cashTotals::rebate));
    accountTotalBox->setText(cash.readText(cashTotals::account));
}

// Appends to the list without emptying it, so the caller clears it first, as
// showAllCapitalInjections does; otherwise the rows would appear twice.
void CashAccountWindow::loadCapitalInjectionList()
{
    QList<QTreeWidgetItem*> items;
    for (const QVariantList& record : injections.readRows(injectionFields)) {
        auto* item = new QTreeWidgetItem;
        // Column 0 holds the key as plain digits. Selecting looks the record up by this text and
        // withdrawing parses it back to a number, so it must not be formatted for display.
        item->setText(0, QString::number(record.at(0).toLongLong()));
        // The date is stored as a number, so it is converted here instead of being copied as text
        // like the columns from 2 on.
        item->setText(1, dateText(record.at(1).toDouble()));
        for (int column = 2; column < injectionFields.size(); ++column)
            item->setText(column, record.at(column).toString());
        items.append(item);
    }
    injectionList->addTopLevelItems(items);
}

void CashAccountWindow::showAllCapitalInjections()
{
    injectionList->clear();
    loadCapitalInjectionList();
}

void CashAccountWindow::onCapitalInjectionSelected()
{
    const QList<QTreeWidgetItem*> selected = injectionList->selectedItems();
    // Emptying the list also drops the selection and can lead here with nothing selected; the form
    // then keeps its contents.
    if (selected.isEmpty())
        return;
    if (injections.findFirst(capital::key, selected.first()->text(0)))
        showCapitalInjectionRecord();
}

// The form's date stays as it is: a new injection carries the date that the form shows.
void CashAccountWindow::showCapitalInjectionRecord()
{
    injectorBox->setText(injections.readText(capital::injector));
    identityBox->setText(injections.readText(capital::idNumber));
    currencyBox->setText(injections.readText(capital::currency));
    amountBox->setText(injections.readText(capital::amount));
    noteBox->setPlainText(injections.readText(capital::note));
}

bool CashAccountWindow::checkCapitalInjectionForm()
{
    // The amount is checked only once the required boxes are filled, because && stops at the first
    // failure.
    return requiredBoxesFilled(this, {{injectorBox, QStringLiteral("请输入注入人")},
                                      {identityBox, QStringLiteral("请输入身份证号")},
                                      {amountBox, QStringLiteral("请输入金额")}})
           && checkAmountBox(this, amountBox, QStringLiteral("金额"));
}

void CashAccountWindow::injectCapital()
{
    if (!checkCapitalInjectionForm())
        return;
    const ledger::CapitalInjection entry{datePart(dateTimeValue(formDate->dateTime())), injectorBox->text(),
                                         identityBox->text(), currencyBox->text(), amountBox->text(),
                                         noteBox->toPlainText()};
    // After an unsuccessful posting the entry stays in the form, so the user can correct it and
    // try again.
    if (!showResult(this, ledger::injectCapital(entry)))
        return;
    showAllCapitalInjections();
    showCashTotals();
    clearCapitalInjectionForm();
}

void CashAccountWindow::withdrawCapital()
{
    const QList<QTreeWidgetItem*> selected = injectionList->selectedItems();
    if (selected.isEmpty()) {
        services::inform(this, QStringLiteral("请选择要撤出的信息"));
        return;
    }
    // Column 1 is the injection date, so the question names the entry by its date rather than by
    // its key.
    if (!services::ask(this, "你确定要删除‘" + selected.first()->text(1) + "’的注入资金信息吗？"))
        return;
    const ledger::Result result = ledger::withdrawCapital(selected.first()->text(0).toLongLong());
    if (showResult(this, result)) {
        showAllCapitalInjections();
        showCashTotals();
    }
    // The form is kept only for a Failed result. This is decided apart from showResult, whose
    // answer controls the reloading of the list and totals.
    if (result.kind != ledger::Result::Kind::Failed)
        clearCapitalInjectionForm();
}

// Leaves the date and the currency as they are, so the next injection starts with the currency
// last shown, including one taken from a selected record.
void CashAccountWindow::clearCapitalInjectionForm()
{
    injectorBox->clear();
    identityBox->clear();
    amountBox->clear();
    noteBox->clear();
}

// Nothing needs saving on the way out, since each injection or withdrawal is posted when its
// button is pressed.
void CashAccountWindow::closeCashAccountWindow() { reject(); }
