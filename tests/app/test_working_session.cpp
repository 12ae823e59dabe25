/*
 * Checks the store over a long session of saves and on files that turn unwritable, working through
 * the goods window opened from the main window's menu. The first test saves goods and then prices,
 * measures the journal after each save, ends the session and reads a copy of the store file
 * without its journal. The second makes the files immutable, expects one failed save, then makes
 * them writable and expects the next save to be stored.
 */
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "masterdata/GoodsWindow.h"
#include "masterdata/StockWindow.h"
#include "platform/Grid.h"
#include "platform/WindowNames.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using namespace tables;
using namespace ui;

namespace {

// 8 MiB, or 8388608 bytes. It both stops the long loop early and decides the check after it.
constexpr qint64 logLimit = 8 * 1024 * 1024;

// SQLite keeps its rollback journal beside the database, under the same name with this ending.
QString logPath() { return store::storePath() + QStringLiteral("-journal"); }
// A missing file has size 0, so no journal counts as an empty one. The QFileInfo is made anew for
// each call, as one that is kept may go on giving an old size.
qint64 logSize() { return QFileInfo(logPath()).size(); }

void addGoodsThroughTheWindow(TestWorld& world, GoodsWindow& window, int number)
{
    press(&window, "超级按钮1");
    // 编辑框6 is the retail price; its 3 is the value the long test expects for goods whose price was
    // not changed yet.
    const QList<QPair<QString, QString>> form = {
        {"编辑框2", QString("商品%1").arg(number)}, {"编辑框3", "标准"}, {"编辑框4", "个"},
        {"编辑框5", "1.5"}, {"编辑框6", "3"}, {"编辑框7", "2.5"}, {"编辑框8", "工具"},
        {"编辑框11", "4"}, {"编辑框12", "2"}};
    for (const auto& [name, text] : form)
        box(&window, name)->setText(text);
    // Set anew before each save, so an answer left unused by an earlier one cannot pile up.
    world.messages->answers = {false};
    press(&window, "超级按钮6");
}

// The first goods are in row 1, so callers add one to an index that starts at 0.
void changeRetailPriceThroughTheWindow(GoodsWindow& window, int row, const QString& price)
{
    window.grid()->setCursorRow(row);
    press(&window, "超级按钮2");
    box(&window, "编辑框6")->setText(price);
    press(&window, "超级按钮6");
}

QStringList storedRetailPrices()
{
    QStringList prices;
    StoreTable goods;
    goods.openStoreTable(goods::table);
    for (goods.moveFirst(); goods.atRecord(); goods.moveNext())
        prices << goods.readText(goods::retailPrice);
    return prices;
}

// Files made immutable for as long as it lives, as a disk that turns read-only leaves them.
class Unwritable {
public:
    explicit Unwritable(const QStringList& paths) : paths(paths) { done = chattr("+i"); }
    // Also runs when a failed check leaves the test early. Immutable files could not be deleted or
    // written afterwards.
    ~Unwritable() { undo(); }
    bool made() const { return done; }
    void undo()
    {
        // Makes a second call harmless: the test undoes this itself and the destructor comes
        // later.
        if (done)
            chattr("-i");
        done = false;
    }

private:
    bool chattr(const QString& flag) const
    {
        // False both when chattr refuses and when it cannot be started, so the test can skip
        // itself in either case.
        return QProcess::execute("chattr", QStringList{flag} + paths) == 0;
    }
    QStringList paths;
    bool done = false;
};

} // namespace

class WorkingSessionTest : public QObject {
    Q_OBJECT
private slots:
    // A day's work with the main window and several working windows open, each holding its
    // tables and the main window walking its users.
    void theLogStaysSmallAndACleanEndLeavesEverythingInTheStoreFile()
    {
        TestWorld world;
        constexpr int items = 200;
        constexpr int priceChanges = 2300;
        QStringList prices(items, "3");
        qint64 largestLog = 0;
        {
            // The inner block is the session: the main window is gone before the journal and the
            // store file are looked at.
            MainWindow main;
            actAsAdministrator(main);
            for (const char* item : {"仓库资料", "供货商资料", "客户资料", "商品资料"})
                main.menuAction(item)->trigger();
            auto* goods = child<GoodsWindow>(&main, windowName::goods);
            child<StockWindow>(&main, windowName::stock);  // open beside it, or the test ends here
            for (int save = 0; save < items + priceChanges && largestLog <= logLimit; ++save) {
                if (save < items) {
                    addGoodsThroughTheWindow(world, *goods, save + 1);
                } else {
                    // Goes round the goods again and again: save 200 gives item 0 the price 200 in
                    // row 1, and the last, save 2499, gives item 99 the price 2499 in row 100.
                    // Each price is new, so an older one left in the store would show.
                    const int item = save % items;
                    prices[item] = QString::number(save);
                    changeRetailPriceThroughTheWindow(*goods, item + 1, prices[item]);
                }
                // Measured after every save, since the journal may be smaller again by the end.
                largestLog = std::max(largestLog, logSize());
            }
            QCOMPARE(world.messages->texts().count("保存失败"), 0);
        }
        QVERIFY2(largestLog <= logLimit, qPrintable(QString("the log grew to %1 bytes").arg(largestLog)));
        QVERIFY(!QFileInfo::exists(logPath()) || logSize() == 0);

        // The store file alone, as a copy taken now would be, holds every record as last saved.
        const QString copyFolder = world.dataFolder() + "/copy";
        QVERIFY(QDir().mkpath(copyFolder));
        QVERIFY(QFile::copy(store::storePath(), copyFolder + "/db1.sqlite"));
        // The checks below have to read the copy, which was taken without a journal beside it.
        qputenv("STORE_DATA_DIR", QFile::encodeName(copyFolder));
        QCOMPARE(storedRetailPrices(), prices);
        // Each goods saved has brought one stock record with it.
        QCOMPARE(records::storedCount(stock::table), items);
        QCOMPARE(records::storedCount(users::table), 1);
    }

    void aSaveOnAStoreThatTurnedUnwritableAnswersSaveFailed_data()
    {
        // With the folder immutable no new file, such as a journal, can be created in it. With the
        // store file alone immutable the journal can still be made, and it is the store file that
        // cannot be written.
        QTest::addColumn<bool>("wholeFolder");
        QTest::addColumn<bool>("savedBefore");
        QTest::newRow("folder and files, first save of the session") << true << false;
        QTest::newRow("store file alone, first save of the session") << false << false;
        QTest::newRow("folder and files, after a save") << true << true;
        QTest::newRow("store file alone, after a save") << false << true;
    }
    void aSaveOnAStoreThatTurnedUnwritableAnswersSaveFailed()
    {
        QFETCH(bool, wholeFolder);
        QFETCH(bool, savedBefore);
        TestWorld world;
        MainWindow main;
        actAsAdministrator(main);
        main.menuAction("商品资料")->trigger();
        auto* goods = child<GoodsWindow>(&main, windowName::goods);
        const int before = savedBefore ? 1 : 0;
        if (savedBefore)
            addGoodsThroughTheWindow(world, *goods, 1);
        QStringList paths{store::storePath()};
        if (wholeFolder) {
            paths = {world.dataFolder()};
            // Listed after the earlier save, so files that it left in the folder are included.
            for (const QString& file : QDir(world.dataFolder()).entryList(QDir::Files))
                paths << world.dataFolder() + '/' + file;
        }
        // Declared after the world and the main window, so the files are writable again before
        // those two are destroyed.
        Unwritable unwritable(paths);
        if (!unwritable.made())
            QSKIP("files cannot be made immutable here (chattr +i)");
        world.messages->clear();

        addGoodsThroughTheWindow(world, *goods, 2);
        QCOMPARE(world.messages->texts().count("保存失败"), 1);

        // The store is as it was, and the program saves again once the store can be written.
        unwritable.undo();
        QCOMPARE(records::storedCount(goods::table), before);
        world.messages->clear();
        press(goods, "超级按钮7");  // 取消
        addGoodsThroughTheWindow(world, *goods, 3);
        QCOMPARE(world.messages->texts().count("保存失败"), 0);
        // Goods 2 was cancelled, so only goods 3 is added: from 0 to 1, or from 1 to 2 where a
        // save came before.
        QCOMPARE(records::storedCount(goods::table), before + 1);
    }
};

QTEST_MAIN(WorkingSessionTest)
#include "test_working_session.moc"
