#pragma once
#include <QGroupBox>
#include <QList>
#include <QString>

class BoxOverList;
class QComboBox;
class QLineEdit;

// The search group of a record list window: the search-mode box over its list and the filter
// box, read-only and grey until a typed mode is chosen. A mode is taken when it is chosen in the
// list, also when chosen again; a typed search runs only in a typed mode with text in the filter
// box, so that the program's own writes into the box (emptying it, a chosen category or date
// range) never start one.
class SearchGroup : public QGroupBox {
    Q_OBJECT
public:
    enum class Kind { ShowAll, Typed, Category, DateRange, Other };
    struct Mode {
        QString caption;  // "编码查找"
        Kind kind;
        QString field;    // the field a typed mode searches
    };
    struct Description {
        QString caption;        // "查找筛选条件"
        QString modeCaption;    // "筛选条件："
        QString filterCaption;  // "输入筛选内容："
        QString modeBoxName, modeListName, filterBoxName;
        QList<Mode> modes;
    };

    SearchGroup(const Description& description, QWidget* parent);

    QLineEdit* modeBox() const;
    QComboBox* modeList() const;
    QLineEdit* filterBox() const { return filter; }
    QString modeText() const;
    // Empties the mode box and the filter box.
    void clear();

public slots:
    // The mode of this index: its caption into the mode box, the filter box emptied (typeable in a
    // typed mode only), then modeChosen.
    void choose(int index);

signals:
    void modeChosen(const SearchGroup::Mode& mode);
    // A typed mode's field and the text typed in the filter box, not empty.
    void typed(const QString& field, const QString& text);

private:
    void filterTextChanged();

    QList<Mode> modes;
    BoxOverList* mode;
    QLineEdit* filter;
};
