#pragma once
#include "forms/CategoryTargets.h"
#include "forms/ModeBar.h"
#include "forms/RecordForm.h"
#include "forms/RecordList.h"
#include "forms/SearchGroup.h"
#include "platform/WorkingWindow.h"
#include "store/StoreTable.h"

#include <QList>
#include <QStringList>
#include <optional>

class Grid;
class QComboBox;
class QLineEdit;

// The record list window: goods, stock, suppliers, customers and the document windows. It is
// made of parts, each written once:
// - the mode bar (ModeBar.h): the toolbar, browse or edit mode, and the mode flag;
// - the record list (RecordList.h): the grid over one table, read in one filtered read and shown
//   in one model reset, no row selected after a rebuild;
// - the search group (SearchGroup.h), where the window has one;
// - the form (RecordForm.h), which shows one record, where the window has one: a window without
//   one (the stock window) is a list to search and print, never edited.
// The member states its data in its Member description (title, table, key field, list captions
// and fields, code prefix, texts, layout numbers with the columns' shares of the grid) and its
// behaviour in the hooks below: check, show and write its form (checkForm, showRecord,
// writeRecord), what a save also posts in its transaction (savedWith), and the guards of "删除".
// A member with a behaviour of its own overrides the hook where it happens. The document windows
// replace the store steps (DocumentWindow.h).
//
// "修改", "保存" and "删除" act on the record of the selected row: by default the first record
// whose key is in the row's column 0. Every write of one user action runs in one store
// transaction.
class RecordListWindow : public WorkingWindow, public CategoryListTarget {
    Q_OBJECT
public:
    enum class DefaultList { All, Today };

    struct Member {
        QString className;      // "GoodsWindow"
        QString title;          // "商品资料", the caption once the table is open
        QString table;          // the list's table
        QString keyField;       // shown in column 0
        QStringList captions;   // row 0 of the grid
        QStringList listFields; // the fields of the columns, in order
        QString codePrefix;     // the prefix of the code "增加" makes
        QString modeFlagName = QStringLiteral("标签9");  // the label of the mode flag; none: a kept text
        DefaultList defaultList = DefaultList::All;  // at creation and after every save; today's:
                                                     // 日期 taken whole
        QString existsMessage;     // "此商品已存在"
        QString continueQuestion;  // "你是否继续增加下一条商品数据"
        QString noRowToDelete = QStringLiteral("请选择数据");  // "删除" without a row; none: silent
        QList<int> questionColumns = {2, 3};  // the cells the delete question names, then its end
        QString questionEnd;                  // "’的商品信息吗？"
        QString listCaption;    // the list group's caption
        std::optional<SearchGroup::Description> search;
        int groupLeftLess = 356;   // the first group's left edge is W / 2 less this
        int listHeightLess = 210;  // the list group's height is H less this
        int gridHeightLess = 40;   // the grid's height is the list group's less this
        QList<int> columnDivisors; // column i takes the grid's width / columnDivisors[i]; none:
                                   // every column an equal share
    };

    // The window of member, with its form where it has one.
    RecordListWindow(Member member, RecordForm* form);

    Grid* grid() const;
    StoreTable& listTable() { return list->table(); }
    bool inEditMode() const { return modes->editing(); }
    QString modeFlag() const { return modes->flag(); }
    QLineEdit* modeBox() const;
    QComboBox* modeList() const;
    QLineEdit* filterBox() const;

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

protected:
    // Creation, after the member has built its form: the list's table and list, browse mode,
    // the status parts. The member then opens its other tables.
    void initRecordList();

    ModeBar* modeBar() const { return modes; }
    RecordList* recordList() const { return list; }
    RecordForm* form() const { return recordForm; }
    SearchGroup* searchGroup() const { return search; }
    QWidget* canvas() const { return area; }
    const Member& description() const { return member; }
    void setModeFlag(const QString& text) { modes->setFlag(text); }

    // Rebuilds the list whole from one filtered read of the list's table: the records that filter
    // keeps, in its order, as shapeListRows shapes them.
    void showRows(const RowFilter& filter);
    // The list's rows as the filtered read gives them; unchanged by default.
    virtual void shapeListRows(TextRows& rows) const { Q_UNUSED(rows) }
    // The list at creation and after every save: every record or today's.
    void rebuildList();
    // The list after a deletion: every record.
    virtual void listAfterDelete() { loadAllRecords(); }
    void loadAllRecords();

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
    // Whether selecting a row shows its record: in browse mode and while modifying.
    virtual bool showsSelectedRow() const;
    // Shows the record of a list row in the form, its date and operator included.
    void showRowRecord(int row);
    // After the mode changed: "增加" (editing), "修改" (editing and modifying), "取消".
    virtual void modeChanged(bool editing, bool modifying) { Q_UNUSED(editing) Q_UNUSED(modifying) }
    // The mode flag once an edit ends ("取消", the end of a save): emptied.
    virtual void editEnded() { setModeFlag({}); }
    // The form after a deletion: every box emptied and the date now.
    virtual void clearFormAfterDelete();
    // The member's own steps of "增加" after the common ones.
    virtual void startAddExtras() {}
    // The next code into the code box: the master code of codePrefix by default.
    virtual void makeNextCode();
    // A search mode of kind Other was chosen.
    virtual void chooseOtherSearchMode(const SearchGroup::Mode& mode) { Q_UNUSED(mode) }
    // The category search was chosen: a window with one opens its category dialog.
    virtual void openCategoryDialog() {}
    // Places the groups: the form group (or, without one, the search group) at W / 2 less
    // groupLeftLess, and a search group 720 pixels right of the form group's left edge.
    virtual void placeGroups(int width, int height);
    // Shows the current record's operator in status part 3.
    void showOperator(const StoreTable& record);

    void placeControls(int width, int height) override;

private slots:
    void onRowSelected(int row);
    void runSearchMode(const SearchGroup::Mode& mode);
    void loadListContaining(const QString& field, const QString& text);

private:
    void setEditMode(bool editing, bool modifying);
    // "你确定要删除‘" with the texts of the question's cells of the row and its end.
    QString deleteQuestion(int row) const;
    bool findByKey(const QString& key);

    Member member;
    QWidget* area;
    ModeBar* modes;
    RecordList* list;
    RecordForm* recordForm;
    SearchGroup* search = nullptr;
};
