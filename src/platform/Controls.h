#pragma once
#include <QString>
#include <QWidget>

// Controls carry their given names as object names and their captions as accessible names,
// so tests and screen readers find them as a person would.
template <typename Control>
Control* named(Control* control, const QString& objectName, const QString& caption = {})
{
    control->setObjectName(objectName);
    control->setAccessibleName(caption.isEmpty() ? objectName : caption);
    return control;
}
