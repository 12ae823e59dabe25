#pragma once
#include <QList>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QToolButton;

// The toolbar of a record list window and its mode. Browsing, it shows "增加", "修改", "删除",
// "打印" and "返回" (超级按钮1 to 5); editing, "保存" and "取消" (超级按钮6 and 7) in the places of
// the first two. The mode flag tells a modify ("修改") from an add: the caption of a hidden label
// where the window names one (标签9), else a text the bar keeps; either lives and dies with the
// window.
class ModeBar : public QWidget {
    Q_OBJECT
public:
    enum class Button { Add, Modify, Delete, Print, Back, Save, Cancel };
    static const QString modifyFlag;  // "修改"

    // The bar and the line under it, in parent.
    ModeBar(const QString& flagLabelName, QWidget* parent);

    QToolButton* button(Button which) const { return buttons.at(int(which)); }
    bool editing() const;
    void setMode(bool editing, bool modifying);
    // While modifying, "增加" stays under "保存", disabled.
    void keepAddWhileModifying() { addStaysWhileModifying = true; }
    // Only "打印" and "返回": a list that is never edited.
    void hideEditButtons();

    QString flag() const;
    void setFlag(const QString& text);

    // The bar and its line across the window's width.
    void place(int width);
    // Where the groups under the bar begin.
    static int groupsTop();

private:
    QList<QToolButton*> buttons;
    QFrame* separator;
    QLabel* flagLabel = nullptr;
    QString ownFlag;
    bool addStaysWhileModifying = false;
};
