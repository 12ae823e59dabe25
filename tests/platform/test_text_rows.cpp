// The compact rows that grids hold: the same edits as on a plain list of rows give the same
// cells, however the texts repeat.
#include "platform/Grid.h"
#include "platform/TextRows.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The plain rows as TextRows shows them: every row as wide as the widest, "" where none was given.
QList<QStringList> padded(QList<QStringList> rows)
{
    qsizetype width = 0;
    for (const QStringList& row : rows)
        width = std::max(width, row.size());
    for (QStringList& row : rows)
        while (row.size() < width)
            row.append(QString());
    return rows;
}

} // namespace

class TextRowsTest : public QObject {
    Q_OBJECT
private slots:
    // Texts from a few repeated ones (shared) to all different ones (sharing given up), edited in
    // a fixed random order: appends, inserts, removals and writes of single cells.
    void editsGiveThePlainListsCells_data()
    {
        QTest::addColumn<int>("distinct");
        QTest::newRow("a few texts, shared") << 3;
        QTest::newRow("some hundreds") << 400;
        QTest::newRow("nearly all different") << 1000000;
    }

    void editsGiveThePlainListsCells()
    {
        QFETCH(int, distinct);
        QRandomGenerator random(distinct);
        const auto someText = [&] {
            const quint32 n = random.bounded(quint32(distinct));
            return n % 5 == 0 ? QString() : QString("货%1é").arg(n);
        };
        const auto someRow = [&] {
            QStringList cells;
            for (int column = int(random.bounded(5)); column > 0; --column)
                cells.append(someText());
            return cells;
        };
        QList<QStringList> plain;
        TextRows rows;
        for (int step = 0; step < 6000; ++step) {
            const int at = plain.isEmpty() ? 0 : int(random.bounded(int(plain.size())));
            switch (random.bounded(6)) {
            case 0:
                plain.insert(at, someRow());
                rows.insert(at, plain.at(at));
                break;
            case 1:
                if (!plain.isEmpty()) {
                    plain.removeAt(at);
                    rows.removeAt(at);
                }
                break;
            case 2:
                if (!plain.isEmpty()) {
                    const int column = int(random.bounded(6));
                    const QString text = someText();
                    while (plain[at].size() <= column)
                        plain[at].append(QString());
                    plain[at][column] = text;
                    rows.setText(at, column, text);
                }
                break;
            default:
                plain.append(someRow());
                rows.append(plain.last());
                break;
            }
            if (step % 500 == 0 || step == 5999) {
                QCOMPARE(rows.toList(), padded(plain));
                QCOMPARE(rows.size(), plain.size());
            }
        }
        // Rows built from the list at once, and a copy written on, hold their own texts.
        QCOMPARE(TextRows(plain).toList(), padded(plain));
        TextRows changed = rows;
        changed.setText(0, 0, QStringLiteral("另一个"));
        QCOMPARE(changed.text(0, 0), QString("另一个"));
        QCOMPARE(rows.toList(), padded(plain));
        QCOMPARE(rows.text(rows.size(), 0), QString());
        QCOMPARE(rows.value(-1), QStringList());
    }

    // The grid shows, writes and prints the cells it holds, also beyond its captions.
    void aGridReadsAndWritesItsCells()
    {
        Grid grid;
        grid.setCaptions({"编码", "名称"});
        grid.setRows(QList<QStringList>{{"A1", "螺丝刀", "7"}, {"A2", "螺丝刀", "8"}});
        grid.setCellText(2, 1, "扳手");
        QCOMPARE(grid.rowCells(1), QStringList({"A1", "螺丝刀", "7"}));
        QCOMPARE(grid.rowCells(2), QStringList({"A2", "扳手", "8"}));
        QCOMPARE(grid.model()->data(grid.model()->index(1, 1)).toString(), QString("扳手"));
        grid.insertRow(1, {"A0"});
        QCOMPARE(grid.rowCells(1), QStringList({"A0", "", ""}));
        grid.deleteRow(2);
        QCOMPARE(grid.cellText(2, 2), QString("8"));
        QCOMPARE(grid.rowCount(), 3);
    }
};

QTEST_MAIN(TextRowsTest)
#include "test_text_rows.moc"
