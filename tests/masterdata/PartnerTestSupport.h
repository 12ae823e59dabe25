#pragma once
// Helpers shared by the supplier and customer window tests.
#include "TestSupport.h"
#include "platform/Grid.h"
#include "platform/WorkingWindow.h"
#include "store/Dates.h"
#include "store/StoreTable.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMap>
#include <QToolButton>
#include <QtTest>

// The main window as a working window sees it: the logged-in user in status parts 1 and 2.
class FakeHost : public WorkingWindowHost {
public:
    FakeHost() { setWorkingWindowHost(this); }
    ~FakeHost() override { setWorkingWindowHost(nullptr); }
    QString mainStatusText(int part) const override
    {
        return part == 1 ? QStringLiteral("用户名：  老王") : part == 2 ? QStringLiteral("操作员：  王五") : QString();
    }
    void showMenusAndStatus() override { ++menusShown; }
    int menusShown = 0;
};

using Fields = QMap<QString, QString>;

inline void addRecord(const QString& table, const Fields& fields)
{
    StoreTable records;
    QVERIFY(records.openStoreTable(table));
    records.addNew();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        records.writeText(it.key(), it.value());
    QVERIFY(records.update());
}

// Changes one stored record behind the window's back, as a document window would.
inline void changeRecord(const QString& table, const QString& code, const Fields& fields)
{
    StoreTable records;
    records.openStoreTable(table);
    records.moveFirst();
    QVERIFY(records.find(equalsCondition("编码", code)));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        records.writeText(it.key(), it.value());
    QVERIFY(records.update());
}

inline Fields storedRecord(const QString& table, const QString& code, const QStringList& fields)
{
    StoreTable records;
    records.openStoreTable(table);
    records.moveFirst();
    Fields stored;
    if (!records.find(equalsCondition("编码", code)))
        return stored;
    for (const QString& field : fields)
        stored.insert(field, field == "日期" ? dateText(records.readDateTime(field)) : records.readText(field));
    return stored;
}

inline int storedCount(const QString& table)
{
    StoreTable records;
    records.openStoreTable(table);
    return records.recordCount();
}

inline QStringList gridColumn(const Grid* grid, int column)
{
    QStringList cells;
    for (int row = 1; row < grid->rowCount(); ++row)
        cells << grid->cellText(row, column);
    return cells;
}

inline void press(QWidget* window, const char* button)
{
    auto* tool = window->findChild<QToolButton*>(button);
    QVERIFY2(tool, button);
    QVERIFY2(!tool->isHidden(), button);  // a hidden button cannot be pressed
    tool->click();
}

inline QLineEdit* box(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(name); }

inline QDateTime formDate(QWidget* window) { return window->findChild<QDateTimeEdit*>("日期框1")->dateTime(); }

// Which of the seven toolbar buttons show: "增加" .. "返回", "保存", "取消".
inline QList<bool> toolbarShown(QWidget* window)
{
    QList<bool> shown;
    for (int number = 1; number <= 7; ++number)
        shown << !window->findChild<QToolButton*>(QStringLiteral("超级按钮%1").arg(number))->isHidden();
    return shown;
}

inline const QList<bool> browseButtons = {true, true, true, true, true, false, false};
inline const QList<bool> editButtons = {false, false, false, false, false, true, true};
