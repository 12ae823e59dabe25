/*
 * Maps window names to widgets in one hash shared by all the functions. add ties each entry to its
 * widget's destroyed signal, so the entry goes with the widget at the latest; remove takes it out
 * sooner.
 */
#include "platform/WindowRegistry.h"

#include <QHash>
#include <QObject>
#include <QWidget>

namespace windowRegistry {
namespace {
QMultiHash<QString, QWidget*>& loaded()
{
    static QMultiHash<QString, QWidget*> windows;
    return windows;
}
} // namespace

void add(QWidget* window, const QString& name)
{
    loaded().insert(name, window);
    // After an earlier remove this finds nothing to take out.
    QObject::connect(window, &QObject::destroyed, [window, name] { loaded().remove(name, window); });
}

void remove(QWidget* window)
{
    for (auto it = loaded().begin(); it != loaded().end();)
        it = it.value() == window ? loaded().erase(it) : std::next(it);
}

bool isLoaded(const QString& name) { return loaded().contains(name); }

// When several windows share a name, the one added last is returned.
QWidget* find(const QString& name) { return loaded().value(name, nullptr); }

QWidget* firstLoaded(const QStringList& order)
{
    for (const QString& name : order)
        if (QWidget* window = find(name))
            return window;
    return nullptr;
}

QString nameOf(const QWidget* window)
{
    for (auto it = loaded().cbegin(); it != loaded().cend(); ++it)
        if (it.value() == window)
            return it.key();
    return {};
}

QWidget* servedWindow(QWidget* opener, const QStringList& order)
{
    return opener && order.contains(nameOf(opener)) ? opener : firstLoaded(order);
}

} // namespace windowRegistry
