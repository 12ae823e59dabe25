#pragma once
#include "forms/RecordListWindow.h"
#include "ledger/Partners.h"

#include <QList>

class QGridLayout;

// Suppliers and customers: record list windows over a table keyed by 编码 whose records carry an
// opening balance typed here and a running balance that the documents move (应付款, 应收款).
// The list shows the balance of their account; the books start the running balance at "0".
class PartnerWindow : public RecordListWindow {
    Q_OBJECT
public:
    PartnerWindow(const Member& member, const RecordForm::Description& form, const ledger::PartnerAccount& account);

protected:
    // The form is built in form order, four captioned controls to a row.
    void addToForm(const QString& caption, QWidget* control);
    // A box for a field, with the message shown when it is left empty (none: it may stay empty)
    // and a control beside it. The box of the opening balance takes only decimal numbers.
    QLineEdit* addFieldBox(const QString& field, const QString& boxName, const QString& caption,
                           const QString& emptyMessage = {}, QWidget* beside = nullptr);
    // The read-only code box 编辑框1 "编号：".
    void addCodeBox();

    bool checkForm() override;
    void writeRecord(StoreTable& record, bool adding) override;
    void savedWith(qint64 id, bool adding) override;
    void showRecord(const StoreTable& record) override;
    void shapeListRows(TextRows& rows) const override;
    bool mayDelete(const QString& key) override;
    void guardDeletion(const QString& key) override;

private:
    struct FieldBox {
        QString field;
        QLineEdit* box;
        QString caption;
        QString emptyMessage;
    };

    const ledger::PartnerAccount& account;
    QList<FieldBox> fields;
    QGridLayout* formGrid;
    int placed = 0;
    int runningColumn;
    int openingColumn;
};
