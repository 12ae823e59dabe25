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

template <typename Interface>
Interface* firstLoadedAs(const QStringList& order)
{
    return dynamic_cast<Interface*>(firstLoaded(order));
}

} // namespace windowRegistry
