/*
 * Shows a document window's note in a modal, read-only dialog. The constructor builds the box and
 * initNotePopup fills it once from the NoteSource the registry finds, so the text is a copy taken
 * at opening. Without a source the box stays empty and the title unset.
 */
#include "forms/NotePopup.h"

#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

const QStringList NotePopup::noteWindowOrder = {windowName::customerReceipt, windowName::supplierPayment,
                                                windowName::purchase, windowName::customerReturn,
                                                windowName::supplierReturn};

NotePopup::NotePopup(QWidget* parent) : QDialog(parent), box(named(new QPlainTextEdit, QStringLiteral("备注")))
{
    setObjectName(windowName::notePopup);
    setModal(true);
    box->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    resize(480, 360);
    initNotePopup();
}

void NotePopup::initNotePopup()
{
    move(700, 50);
    if (const NoteSource* source = windowRegistry::servedWindowAs<NoteSource>(parentWidget(), noteWindowOrder)) {
        setWindowTitle(QStringLiteral("备注详细"));
        box->setPlainText(source->noteText());
    }
}

void openNotePopup(QWidget* parent)
{
    // The popup lives on the stack, so openModal has to last until the dialog is closed.
    NotePopup popup(parent);
    services::openModal(&popup);
}
