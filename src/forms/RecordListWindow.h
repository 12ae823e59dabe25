#pragma once
#include "forms/CategoryTargets.h"
#include "platform/FormBoxes.h"
#include "platform/TextRows.h"
#include "platform/WorkingWindow.h"
#include "store/StoreTable.h"

#include <QList>
#include <QStringList>
#include <optional>

class Grid;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The record list window: a toolbar, a form that shows one record, a grid listing one table in
// stored order, an optional search group and the status bar. It is written once here; a member
// window (goods, suppliers, customers, customer returns, customer receipts, the purchasing
// windows; the stock window uses the read-only half) states how it differs:
//
// - in its Member description, given to the constructor, the columns of "How the members differ":
//     modeFlagLabel      the mode flag is the caption of the hidden label 标签9 (modifyModeFlag),
//                        or else a text the window keeps; either lives and dies with the window;
//     flagEmptiedBy      FlagEmptiedBy::Cancel, or ::Add (customer window);
//     selectionActsIn    SelectionActsIn::EveryMode (goods), ::BrowseAndModify, ::Never (stock);
//     modifyHides        ModifyHides::BrowseButtons, or ::AllButAdd (document windows: "增加"
//                        stays under "保存", disabled);
//     the list at creation and after every save or delete: override rebuildList() (the default
//                        lists every record; customer returns list today's);
//     search             the search group with its modes, or none;
//   and its title, table, key field, list captions and fields, code prefix, texts and layout
//   numbers (with the columns' shares of the grid);
// - by building its form in formGroup() and registering its boxes (setCodeBox, addEntryBox,
//   addEditOnlyWidget, addEditOnlyList, setFirstEntryBox), then calling initRecordList();
// - by overriding the hooks below: checkForm, writeRecord, showRecord, the postings that go with a
//   save (savedWith, inside the same transaction), mayDelete and guardDeletion,
//   deleteQuestion, and the few particular steps. The document windows replace the store steps
//   themselves (DocumentWindow.h).
//
// The routines of the pattern have one name here for every member: initRecordList (created),
// placeControls (size changed), startAdd, startModify, deleteSelected, printList,
// closeWindow, save, cancelEdit, onRowSelected, chooseSearchMode, filterListByText,
// showRows (the loaders) and showRecord.
//
// Lists are read in one ordered query and shown in one model reset; after a rebuild no row is
// selected. "修改", "保存" and "删除" act on the record whose key is in column 0 of the selected
// row. Every write of one user action runs in one store transaction.
class RecordListWindow : public WorkingWindow, public CategoryListTarget {
    Q_OBJECT
public:
    enum class FlagEmptiedBy { Cancel, Add };
    enum class SelectionActsIn { EveryMode, BrowseAndModify, Never };
    enum class ModifyHides { BrowseButtons, AllButAdd };
    enum class SearchKind { ShowAll, Typed, Category, DateRange, Other };

    struct SearchMode {
        QString caption;  // "编码查找"
        SearchKind kind;
        QString field;    // the field a typed mode searches
    };
    struct SearchGroup {
        QString caption;        // "查找筛选条件"
        QString modeCaption;    // "筛选条件："
        QString filterCaption;  // "输入筛选内容："
        QString modeBoxName, modeListName, filterBoxName;
        QList<SearchMode> modes;
    };
    struct Member {
        QString className;      // "GoodsWindow"
        QString title;          // "商品资料", the caption once the table is open
        QString table;          // the list's table
        QString keyField;       // shown in column 0
        QStringList captions;   // row 0 of the grid
        QStringList listFields; // the fields of the columns, in order
        bool editing = true;    // false: only "打印" and "返回" (stock window)
        QString codePrefix;     // the prefix of the code "增加" makes
        bool modeFlagLabel = true;
        FlagEmptiedBy flagEmptiedBy = FlagEmptiedBy::Cancel;
        SelectionActsIn selectionActsIn = SelectionActsIn::BrowseAndModify;
        ModifyHides modifyHides = ModifyHides::BrowseButtons;
        bool silentDeleteWithoutRow = false;  // "删除" without a row does nothing and says nothing
        QString existsMessage;     // "此商品已存在"
        QString continueQuestion;  // "你是否继续增加下一条商品数据"
        QString formCaption, listCaption;  // group captions
        QString dateBoxName;    // the read-only box that shows the form's date
        std::optional<SearchGroup> search;
        int groupLeftLess = 356;   // the first group's left edge is W / 2 less this
        int listHeightLess = 210;  // the list group's height is H less this
        int gridHeightLess = 40;   // the grid's height is the list group's less this
        QList<int> columnDivisors; // column i takes the grid's width / columnDivisors[i]; none:
                                   // every column an equal share
    };

    explicit RecordListWindow(Member member);

    Grid* grid() const { return listGrid; }
    StoreTable& listTable() { return records; }
    bool inEditMode() const;
    QString modeFlag() const;
    QLineEdit* modeBox() const;
    QComboBox* modeList() const;
    QLineEdit* filterBox() const { return filter; }

    // CategoryListTarget
    QString searchModeText() const override;
    QString categoryFilterText() const override;
    void setCategoryFilterText(const QString& category) override;
    void loadListByCategory() override;

public slots:
    void startAdd();
    void startModify();
    void deleteSelected();
    void printList();
    void closeWindow();
    void save();
    void cancelEdit();
    void chooseSearchMode(int index);
    void filterListByText();

protected:
    // Creation, after the member has built its form: date box, captions, the list's table and
    // list, status parts. The member then opens its other tables.
    void initRecordList();

    QGroupBox* formGroup() const { return form; }
    QGroupBox* searchGroup() const { return searchBox; }
    QWidget* canvas() const { return area; }
    QLineEdit* dateShownBox() const { return dateTextBox; }  // the member places it in its form

    void setCodeBox(QLineEdit* box) { codeBox = box; }
    QLineEdit* recordCodeBox() const { return codeBox; }
    void addEntryBox(QLineEdit* box) { entryBoxes.append(box); }  // emptied by "增加"
    void addEditOnlyWidget(QWidget* widget) { editOnlyWidgets.append(widget); }  // shown in edit mode
    void addEditOnlyList(QWidget* list) { editOnlyLists.append(list); }          // enabled in edit mode
    void setFirstEntryBox(QWidget* box) { firstEntry = box; }

    // The form's date: the hidden date box 日期框1 ("增加" sets it to the current date and time).
    double formDate() const;
    // The form's date without its time of day, as most members store it in 日期.
    double recordDate() const;
    void setFormDate(double dateTime);
    void setFormDateNow();

    // Rebuilds the list whole from one filtered read of the list's table: the records that filter
    // keeps, in its order, their cells those of listFields as shapeListRows shapes them, and each
    // row's stored id as its item data where the rows carry ids.
    void showRows(const RowFilter& filter);
    // From now on each row carries its record's stored id.
    void carryRowIds() { rowsCarryIds = true; }
    // The list's rows from the cells read, each as the filtered read gives it; unchanged by default.
    virtual void shapeListRows(TextRows& rows) const { Q_UNUSED(rows) }
    // The list at creation and after every save and delete: every record.
    virtual void rebuildList();
    // The list after a deletion: the list at creation.
    virtual void listAfterDelete() { rebuildList(); }
    // "显示全部": every record.
    virtual void loadAllRecords();
    // A typed search: the records whose field contains text (not empty), compared by characters.
    virtual void loadListContaining(const QString& field, const QString& text);

    // The member's checks in form order; a failing one shows its message and returns false.
    virtual bool checkForm() { return true; }
    // Writes the member's fields to the list's current record (the key too when adding).
    virtual void writeRecord(StoreTable& record, bool adding) { Q_UNUSED(record) Q_UNUSED(adding) }
    // Fills the form from the list's current record.
    virtual void showRecord(const StoreTable& record) { Q_UNUSED(record) }
    // Further writes of a save, in its transaction: id is the saved record's stored id.
    virtual void savedWith(qint64 id, bool adding) { Q_UNUSED(id) Q_UNUSED(adding) }
    // After a save's transaction has landed and the list is rebuilt.
    virtual void afterSave() {}
    // The guard of "删除" with its message; false ends the deletion.
    virtual bool mayDelete(const QString& key) { Q_UNUSED(key) return true; }
    virtual QString deleteQuestion(int row) const { Q_UNUSED(row) return {}; }
    // The guard again inside the deletion's transaction, before the record goes: what mayDelete
    // read may have changed while the question was open. It ends the deletion by throwing.
    virtual void guardDeletion(const QString& key) { Q_UNUSED(key) }

    // The store steps of "保存" and "删除", each one transaction that shows its answer; true when
    // it landed. By default: the record of the selected row rewritten by writeRecord and savedWith;
    // a record added by them after the member's message that its code exists; the record of row
    // deleted once guardDeletion lets it.
    virtual bool storeModified();
    virtual bool storeAdded();
    virtual bool removeRecord(int row);
    // Makes the record of a list row the current record of listTable(): by default the first
    // record whose key is in column 0. False when there is none.
    virtual bool findRowRecord(int row);
    // Shows the record of a list row in the form, its date and operator included.
    void showRowRecord(int row);
    // After the toolbar's mode changed: "增加" (editing), "修改" (editing and modifying), "取消".
    virtual void modeChanged(bool editing, bool modifying) { Q_UNUSED(editing) Q_UNUSED(modifying) }
    // The number text of the code "增加" made, into the hidden label 标签10.
    void showCodeNumber(const QString& number);
    // The form after a deletion: by default every box emptied and the date now.
    virtual void clearFormAfterDelete();
    // The member's own steps of "增加" after the common ones.
    virtual void startAddExtras() {}
    // The next code into the code box: the master code of codePrefix by default.
    virtual void makeNextCode();
    // A search mode of kind Other was chosen.
    virtual void chooseOtherSearchMode(const SearchMode& mode) { Q_UNUSED(mode) }
    // The category search was chosen: a window with one opens its category dialog.
    virtual void openCategoryDialog() {}
    // Places the groups: the form group (or, without one, the search group) at W / 2 less
    // groupLeftLess, and a search group 720 pixels right of the form group's left edge.
    virtual void placeGroups(int width, int height);
    // The top of the groups, under the toolbar and its separator.
    static int groupsTop();
    // Shows the current record's operator in status part 3.
    void showOperator(const StoreTable& record);

    void placeControls(int width, int height) override;

private slots:
    void onRowSelected(int row);

private:
    void buildToolbar();
    void buildGroups();
    void setEditMode(bool editing, bool modifying);
    void setModeFlag(const QString& text);
    QString cursorKey() const;
    bool findByKey(const QString& key);
    const SearchMode* chosenMode() const;

    Member member;
    QWidget* area;
    QWidget* toolbar;
    QFrame* separator;
    QList<QToolButton*> buttons;  // 超级按钮1 .. 超级按钮7
    QGroupBox* form = nullptr;
    QGroupBox* searchBox = nullptr;
    QGroupBox* listBox;
    Grid* listGrid;
    BoxOverList* searchMode = nullptr;
    QLineEdit* filter = nullptr;
    QDateTimeEdit* dateBox = nullptr;
    QLineEdit* dateTextBox = nullptr;
    QLabel* modifyModeFlag = nullptr;  // 标签9
    QString ownModeFlag;               // without 标签9
    QLabel* newCodeNumber = nullptr;   // 标签10
    QLineEdit* codeBox = nullptr;
    QList<QLineEdit*> entryBoxes;
    QList<QWidget*> editOnlyWidgets;
    QList<QWidget*> editOnlyLists;
    QWidget* firstEntry = nullptr;
    bool rowsCarryIds = false;
    StoreTable records;
};
