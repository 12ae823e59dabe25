#include "masterdata/PartnerWindow.h"

#include "forms/FormChecks.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/StatusParts.h"
#include "store/Tables.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int formColumns = 4;

} // namespace

// The list reads the opening balance after the shown fields, the running one in the balance column.
PartnerWindow::PartnerWindow(const Member& member, const RecordForm::Description& formDescription,
                             const ledger::PartnerAccount& partnerAccount)
    : RecordListWindow(member, new RecordForm(formDescription)),
      account(partnerAccount),
      formGrid(new QGridLayout(form())),
      runningColumn(int(member.listFields.indexOf(account.runningField))),
      openingColumn(int(member.listFields.indexOf(account.openingField)))
{
}

void PartnerWindow::addToForm(const QString& caption, QWidget* control)
{
    const int row = placed / formColumns;
    const int column = placed % formColumns * 2;
    formGrid->addWidget(new QLabel(caption, form()), row, column, Qt::AlignRight);
    formGrid->addWidget(control, row, column + 1);
    ++placed;
}

QLineEdit* PartnerWindow::addFieldBox(const QString& field, const QString& boxName, const QString& caption,
                                      const QString& emptyMessage, QWidget* beside)
{
    auto* box = named(new QLineEdit, boxName, caption);
    setBoxReadOnly(box, false);
    if (beside) {
        auto* pair = new QWidget(form());
        auto* row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(box, 1);
        row->addWidget(beside);
        addToForm(caption, pair);
    } else {
        addToForm(caption, box);
    }
    form()->addEntryBox(box);
    fields.append({field, box, caption, emptyMessage});
    return box;
}

void PartnerWindow::addCodeBox()
{
    auto* box = named(new QLineEdit(form()), QStringLiteral("编辑框1"), QStringLiteral("编号："));
    setBoxReadOnly(box, true);
    addToForm(QStringLiteral("编号："), box);
    form()->setCodeBox(box);
}

// Each box in form order: required ones filled, the opening balance an amount.
bool PartnerWindow::checkForm()
{
    for (const FieldBox& entry : std::as_const(fields)) {
        if (!entry.emptyMessage.isEmpty() && !requiredBoxesFilled(this, {{entry.box, entry.emptyMessage}}))
            return false;
        if (entry.field == account.openingField
            && !checkAmountBox(this, entry.box, entry.caption.chopped(1)))
            return false;
    }
    return true;
}

void PartnerWindow::writeRecord(StoreTable& record, bool adding)
{
    if (adding)
        record.writeText(description().keyField, form()->codeBox()->text());
    record.writeDateTime(tables::common::date, form()->recordDate());
    for (const FieldBox& entry : std::as_const(fields))
        record.writeText(entry.field, entry.box->text());
    record.writeText(tables::common::operatorName, statusParts()->partText(1));
}

// The running balance belongs to the documents: the books start it at "0", in the same save.
void PartnerWindow::savedWith(qint64 id, bool adding)
{
    if (adding)
        ledger::openPartnerBalance(account, id);
}

void PartnerWindow::showRecord(const StoreTable& record)
{
    form()->codeBox()->setText(record.readText(description().keyField));
    for (const FieldBox& entry : std::as_const(fields))
        entry.box->setText(record.readText(entry.field));
}

// The balance column from the running and the opening balance, which then goes. Lists repeat
// their balances (most partners owe nothing): a pair seen before takes the text worked out then.
// The pairs kept are bounded, so that a list of ever different balances costs little more.
void PartnerWindow::shapeListRows(TextRows& rows) const
{
    constexpr qsizetype keptPairs = 4096;
    QHash<std::pair<QString, QString>, QString> balances;
    for (TextRows::Row cells : rows) {
        std::pair<QString, QString> stored(cells.at(runningColumn), cells.at(openingColumn));
        const auto known = balances.constFind(stored);
        const QString balance = known != balances.constEnd() ? *known : ledger::balanceText(stored.first, stored.second);
        cells[runningColumn] = balance;
        if (known == balances.constEnd() && balances.size() < keptPairs)
            balances.insert(std::move(stored), balance);
    }
    rows.setColumnCount(openingColumn);
}

// The balance as stored now, not as a list shown earlier may still show it.
bool PartnerWindow::mayDelete(const QString& key)
{
    return showResult(this, ledger::partnerDeletion(account, key).check());
}

void PartnerWindow::guardDeletion(const QString& key) { ledger::partnerDeletion(account, key).require(); }
