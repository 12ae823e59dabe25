/*
 * Fills the mode list from the description and turns a choice or an edit of the filter box into
 * the modeChosen and typed signals. The chosen mode is stored nowhere else than in the mode box:
 * choose writes its caption there, and filterTextChanged finds the mode again by that caption.
 */
#include "forms/SearchGroup.h"

#include "platform/Controls.h"
#include "platform/FormBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

SearchGroup::SearchGroup(const Description& description, QWidget* parent)
    : QGroupBox(description.caption, parent),
      modes(description.modes),
      mode(new BoxOverList(description.modeBoxName, description.modeListName, description.modeCaption, this)),
      filter(named(new QLineEdit(this), description.filterBoxName, description.filterCaption))
{
    auto* fields = new QFormLayout(this);
    QStringList captions;
    for (const Mode& each : std::as_const(modes))
        captions.append(each.caption);
    mode->setItems(captions);
    setBoxReadOnly(mode->box(), true);
    setBoxReadOnly(filter, true);
    fields->addRow(description.modeCaption, mode);
    fields->addRow(description.filterCaption, filter);
    connect(mode, &BoxOverList::chosen, this, &SearchGroup::choose);
    connect(filter, &QLineEdit::textChanged, this, &SearchGroup::filterTextChanged);
}

QLineEdit* SearchGroup::modeBox() const { return mode->box(); }

QComboBox* SearchGroup::modeList() const { return mode->list(); }

QString SearchGroup::modeText() const { return mode->box()->text(); }

void SearchGroup::clear()
{
    mode->box()->clear();
    filter->clear();
}

void SearchGroup::choose(int index)
{
    if (index < 0 || index >= modes.size())
        return;
    const Mode chosen = modes.at(index);
    // The caption is set before the filter is emptied, because emptying it can call
    // filterTextChanged at once, which reads the mode box; the empty text then emits nothing.
    mode->box()->setText(chosen.caption);
    filter->clear();
    setBoxReadOnly(filter, chosen.kind != Kind::Typed);
    emit modeChosen(chosen);
}

void SearchGroup::filterTextChanged()
{
    const QString text = filter->text();
    for (const Mode& each : std::as_const(modes)) {
        if (each.caption != modeText())
            continue;
        if (each.kind == Kind::Typed && !text.isEmpty())
            emit typed(each.field, text);
        // The first mode with the shown caption decides, so captions have to differ for each typed
        // mode to be reachable.
        return;
    }
}
