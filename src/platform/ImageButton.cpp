/*
 * Builds a tool button with its picture above its caption, at one fixed size however long the
 * caption is; a null parent leaves ownership with the caller.
 */
#include "platform/ImageButton.h"

#include "platform/Controls.h"

#include <QToolButton>

QToolButton* imageButton(const QString& objectName, const QString& caption, QStyle::StandardPixmap picture,
                         QWidget* parent)
{
    auto* button = named(new QToolButton(parent), objectName, caption);
    button->setText(caption);
    button->setIcon(button->style()->standardIcon(picture));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(imageButtonWidth, imageButtonHeight);
    return button;
}
