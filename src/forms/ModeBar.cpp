/*
 * Builds a window's toolbar and switches its buttons between browsing and editing. The buttons are
 * created once and setMode only shows, hides or disables them; the mode is stored nowhere, since
 * editing() reads it back from whether "保存" is hidden. The modify flag is a separate text that
 * setMode neither reads nor writes, so a caller has to keep the two in step.
 */
#include "forms/ModeBar.h"

#include "platform/Controls.h"
#include "platform/ImageButton.h"

#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

struct ToolbarButton {
    const char* caption;
    QStyle::StandardPixmap icon;
};

// The order has to match ModeBar::Button, whose values index the created buttons, and the first
// browseButtons entries have to be the browsing ones.
const ToolbarButton toolbarButtons[] = {
    {"增加", QStyle::SP_FileIcon},         {"修改", QStyle::SP_FileDialogDetailedView},
    {"删除", QStyle::SP_TrashIcon},        {"打印", QStyle::SP_ComputerIcon},
    {"返回", QStyle::SP_ArrowBack},        {"保存", QStyle::SP_DialogSaveButton},
    {"取消", QStyle::SP_DialogCancelButton},
};

constexpr int barHeight = imageButtonHeight + 4;
constexpr int browseButtons = 5;

} // namespace

const QString ModeBar::modifyFlag = QStringLiteral("修改");

ModeBar::ModeBar(const QString& flagLabelName, QWidget* parent) : QWidget(parent), separator(new QFrame(parent))
{
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    int number = 1;
    for (const ToolbarButton& spec : toolbarButtons) {
        const QString caption = QString::fromUtf8(spec.caption);
        buttons.append(imageButton(QStringLiteral("超级按钮%1").arg(number++), caption, spec.icon, this));
    }
    // "保存" and "取消" stand in the places of "增加" and "修改".
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->move(4 + (i < browseButtons ? i : i - browseButtons) * (imageButtonWidth + 2), 2);
    if (!flagLabelName.isEmpty()) {
        flagLabel = named(new QLabel(QStringLiteral("修改按钮专用"), this), flagLabelName);
        flagLabel->hide();
    }
}

// isHidden tells the button's own state, so the answer does not depend on the window being on
// screen, as isVisible would.
bool ModeBar::editing() const { return !button(Button::Save)->isHidden(); }

void ModeBar::setMode(bool editing, bool modifying)
{
    const bool addStays = modifying && addStaysWhileModifying;
    for (int i = 0; i < browseButtons; ++i)
        buttons[i]->setVisible(!editing || (i == int(Button::Add) && addStays));
    // Under "保存", "增加" is not to be reached by the keyboard either.
    button(Button::Add)->setEnabled(!addStays);
    for (Button shown : {Button::Save, Button::Cancel}) {
        button(shown)->setVisible(editing);
        // Raised because "增加" may still show in the same place: "保存" has index 5, and 5 - 5 = 0
        // puts it in the first slot.
        button(shown)->raise();
    }
}

void ModeBar::hideEditButtons()
{
    // setMode would show some of these again, so it must not run after this.
    for (Button hidden : {Button::Add, Button::Modify, Button::Delete, Button::Save, Button::Cancel})
        button(hidden)->hide();
}

QString ModeBar::flag() const { return flagLabel ? flagLabel->text() : ownFlag; }

void ModeBar::setFlag(const QString& text)
{
    if (flagLabel)
        flagLabel->setText(text);
    else
        ownFlag = text;
}

void ModeBar::place(int width)
{
    setGeometry(0, 0, width, barHeight);
    separator->setGeometry(0, barHeight, width, 2);
}

int ModeBar::groupsTop() { return barHeight + 6; }
