/*
 * Sets up line edits and combines one with a combo box for the program's forms. The free functions
 * colour, restrict, fill or measure a box handed to them. BoxOverList lays a line edit over a
 * combo box: a choice in the list travels through copyChoice into the box and then out as the
 * chosen signal, while resizeEvent keeps the list's arrow uncovered.
 */
#include "platform/FormBoxes.h"

#include "platform/Controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStringEncoder>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>

void setBoxReadOnly(QLineEdit* box, bool readOnly)
{
    box->setReadOnly(readOnly);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(readOnly ? 0xC0C0C0 : 0xFFFFFF));
    box->setPalette(palette);
}

void setDecimalInput(QLineEdit* box)
{
    // Half-typed numbers pass too: an empty text, "-", "." and "12." all match, so readers of the
    // box must cope with them. The validator limits typing only; setText bypasses it.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]*")), box));
}

void writeBoxText(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        emit box->textChanged(text);
    else
        box->setText(text);
}

void setWholeNumberInput(QLineEdit* box)
{
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
}

BoxOverList::BoxOverList(const QString& boxName, const QString& listName, const QString& caption, QWidget* parent)
    : QWidget(parent),
      underList(named(new QComboBox(this), listName, caption)),
      overBox(named(new QLineEdit(this), boxName, caption))
{
    setFocusProxy(overBox);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Without raise the order of creation alone would decide which of the two siblings covers the
    // other.
    overBox->raise();
    // activated comes from a user's choice only, so setItems changing the index never overwrites
    // the box.
    connect(underList, &QComboBox::activated, this, &BoxOverList::copyChoice);
}

QString BoxOverList::text() const { return overBox->text(); }

void BoxOverList::clear() { overBox->clear(); }

void BoxOverList::setItems(const QStringList& items)
{
    underList->clear();
    underList->insertItems(0, items);
    // Inserting into an empty combo box makes its first item current; -1 undoes that.
    underList->setCurrentIndex(-1);
}

void BoxOverList::copyChoice(int index)
{
    overBox->setText(underList->itemText(index));
    // Emitted after the copy, so a receiver already reads the new text from text().
    emit chosen(index);
}

QSize BoxOverList::sizeHint() const { return underList->sizeHint().expandedTo({160, 0}); }

QSize BoxOverList::minimumSizeHint() const { return underList->minimumSizeHint(); }

void BoxOverList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    underList->setGeometry(rect());
    QStyleOptionComboBox option;
    // initFrom takes over the list's current rectangle, so the list must have its new geometry
    // first. If the arrow then starts at 140, the box is 140 wide.
    option.initFrom(underList);
    const QRect arrow =
        underList->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, underList);
    overBox->setGeometry(0, 0, qMax(0, arrow.left()), height());
}

QLineEdit* namedBox(const QString& name, const QString& caption, bool readOnly)
{
    auto* box = named(new QLineEdit, name, caption);
    setBoxReadOnly(box, readOnly);
    return box;
}

// As a line edit measures itself: the text between margins of 2 pixels, the cursor's pixel and the
// font's overhang after it, within the box's text margins and frame.
void fitBoxToText(QLineEdit* box, const QString& text)
{
    const QFontMetrics metrics = box->fontMetrics();
    const QMargins margins = box->textMargins();
    // With an advance of 50 and a smallest right bearing of -2 this gives 50 + 1 + 2 = 53.
    const int textWidth = metrics.horizontalAdvance(text) + 1 + std::max(0, -metrics.minRightBearing());
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QSize contents(textWidth + 4 + margins.left() + margins.right(), metrics.height());
    const int width = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, box).width();
    // Only ever widens: fitting several texts in turn leaves room for the longest.
    box->setMinimumWidth(std::max(box->minimumWidth(), width));
}

int gbkByteLength(const QString& text)
{
    // ASCII takes one byte and a Chinese character two, so "A供" counts 3.
    QStringEncoder gbk("GBK");
    return int(QByteArray(gbk.encode(text)).size());
}
