#pragma once
// Users written straight into the store, and the account windows driven as a person would.
#include "TestSupport.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace accounts {

using namespace ui;

// A user row; forbidden lists the positions of the flags that are set.
inline void addUser(const QString& name, const QString& storedPassword, const QString& operatorName,
                    const QList<int>& forbidden = {})
{
    StoreTable table;
    QVERIFY(table.openStoreTable(tables::users::table));
    QVERIFY(store::transact([&] {
        table.addNew();
        table.writeText(tables::users::userName, name);
        table.writeText(tables::users::password, storedPassword);
        table.writeText(tables::users::fullName, operatorName);
        for (int flag = 0; flag < tables::users::permissions().size(); ++flag)
            table.writeLogical(tables::users::permissions().at(flag), forbidden.contains(flag));
        table.update();
    }));
}

inline bool userExists(const QString& name)
{
    StoreTable table;
    table.openStoreTable(tables::users::table);
    return table.find(equalsCondition(tables::users::userName, name))
           && table.readText(tables::users::userName) == name;
}

inline QString storedText(const QString& name, const QString& field)
{
    StoreTable table;
    table.openStoreTable(tables::users::table);
    return table.find(equalsCondition(tables::users::userName, name)) ? table.readText(field) : QString();
}

// The positions of the flags set in a user's row.
inline QList<int> storedForbidden(const QString& name)
{
    StoreTable table;
    table.openStoreTable(tables::users::table);
    QList<int> set;
    if (table.find(equalsCondition(tables::users::userName, name)))
        for (int flag = 0; flag < tables::users::permissions().size(); ++flag)
            if (table.readLogical(tables::users::permissions().at(flag)))
                set.append(flag);
    return set;
}

inline QList<int> allFlags()
{
    QList<int> every;
    for (int flag = 0; flag < tables::users::permissions().size(); ++flag)
        every.append(flag);
    return every;
}

inline void type(QWidget* window, const QString& name, const QString& text) { box(window, name)->setText(text); }

// Picks an item of a combo box as a person would.
inline void choose(QComboBox* list, const QString& item)
{
    const int index = list->findText(item);
    QVERIFY(index >= 0);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// A main window whose login timer does not fire on its own.
inline std::unique_ptr<MainWindow> mainWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->loginTimer()->stop();
    return window;
}

// Logs in through the login window as the main window opens it; the chooser that follows
// is left at once. True when the login window closed with the user logged in.
inline bool logIn(TestWorld& world, const QString& name, const QString& password)
{
    bool accepted = false;
    world.modal->handler = [&](QDialog* dialog) {
        if (dialog->objectName() != "LoginWindow")
            return int(QDialog::Rejected);
        type(dialog, "编辑框1", name);
        type(dialog, "编辑框2", password);
        press(dialog, "登录");
        accepted = dialog->result() == QDialog::Accepted;
        return dialog->result();
    };
    openLoginWindow();
    world.modal->handler = nullptr;
    return accepted;
}

} // namespace accounts
