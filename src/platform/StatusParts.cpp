/*
 * Lays out four labels by hand instead of with a layout, so their widths may add up to more than
 * the bar. Changed widths and resizes both go through placeParts().
 */
#include "platform/StatusParts.h"

#include <QLabel>

StatusParts::StatusParts(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("状态条1"));
    setFrameShape(QFrame::NoFrame);
    for (int part = 0; part < 4; ++part) {
        parts[part] = new QLabel(this);
        parts[part]->setObjectName(QStringLiteral("状态条1_%1").arg(part));
        // User and operator names are shown as typed, never read as markup.
        parts[part]->setTextFormat(Qt::PlainText);
        parts[part]->setFrameShape(QFrame::StyledPanel);
    }
    // Ignored, together with a minimum hint of width 0, lets the window become narrower than the
    // parts.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    placeParts();
}

QString StatusParts::partText(int part) const { return parts.at(part)->text(); }
void StatusParts::setPartText(int part, const QString& text) { parts.at(part)->setText(text); }
int StatusParts::partWidth(int part) const { return widths.at(part); }

void StatusParts::fitToWidth(int windowWidth)
{
    // Integer division drops fractions. A width of 1050 gives 350, 210, 210 and 300, in total
    // 1070, so the last 20 pixels are clipped.
    widths = {windowWidth / 3, windowWidth / 5, windowWidth / 5, int(windowWidth / 3.5)};
    placeParts();
}

QSize StatusParts::sizeHint() const { return {widths[0] + widths[1] + widths[2] + widths[3], fontMetrics().height() + 8}; }
QSize StatusParts::minimumSizeHint() const { return {0, sizeHint().height()}; }

void StatusParts::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeParts();
}

void StatusParts::placeParts()
{
    int x = 0;
    for (int part = 0; part < 4; ++part) {
        parts[part]->setGeometry(x, 0, widths[part], height());
        x += widths[part];
    }
}
