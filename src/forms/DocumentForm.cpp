/*
 * Builds the shared boxes of the document forms and places them in a grid, row by row, in the
 * order of the addToForm calls.
 */
#include "forms/DocumentForm.h"

#include "platform/FormBoxes.h"
#include "store/Codes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

DocumentForm::DocumentForm(const Description& description, QString prefix)
    : RecordForm(description), codePrefix(std::move(prefix)), rows(new QGridLayout(this))
{
    setObjectName(QStringLiteral("分组框1"));
}

QLineEdit* DocumentForm::formBox(const QString& name, const QString& caption)
{
    QLineEdit* box = namedBox(name, caption, true);
    box->setMinimumWidth(72);
    return box;
}

// The longest code: a two-digit month and day, and a sequence of three digits.
QLineEdit* DocumentForm::codeFormBox(const QString& name, const QString& caption) const
{
    QLineEdit* box = formBox(name, caption);
    fitBoxToText(box, DocumentCode{codePrefix, QDate(2000, 12, 28), 888}.text());
    return box;
}

QLabel* DocumentForm::addToForm(int row, const QString& caption, QWidget* control)
{
    // A row not used before starts at column 0. A captioned control takes two columns and one
    // without a caption takes one, so calls for a row must run from left to right.
    int& column = placed[row];
    QLabel* label = caption.isEmpty() ? nullptr : new QLabel(caption);
    if (label)
        rows->addWidget(label, row, column++, Qt::AlignRight);
    rows->addWidget(control, row, column++);
    return label;
}

void DocumentForm::pickPartner()
{
    // Calling an empty std::function throws, so the button does nothing until the hook is set.
    if (openPartnerPicker)
        openPartnerPicker();
}
