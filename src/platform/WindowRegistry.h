#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Which windows are loaded: each registers itself under its class name when created
// and leaves when destroyed.
namespace windowRegistry {

void add(QWidget* window, const QString& name);
// Leaves at once, before a deferred destruction.
void remove(QWidget* window);
bool isLoaded(const QString& name);
QWidget* find(const QString& name);
// The first loaded window of a fixed order, or null.
QWidget* firstLoaded(const QStringList& order);
// The name under which a window is loaded; empty when it is not.
QString nameOf(const QWidget* window);
// The window that a picker or dialog opened from opener serves: the opener itself when it is
// loaded under one of order's names, otherwise the first loaded window of order.
QWidget* servedWindow(QWidget* opener, const QStringList& order);

template <typename Interface>
Interface* servedWindowAs(QWidget* opener, const QStringList& order)
{
    return dynamic_cast<Interface*>(servedWindow(opener, order));
}

} // namespace windowRegistry
