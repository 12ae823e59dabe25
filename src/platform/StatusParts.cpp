#include "platform/StatusParts.h"

#include <QLabel>

StatusParts::StatusParts(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("状态条1"));
    setSizeGripEnabled(false);
    for (int part = 0; part < 4; ++part) {
        parts[part] = new QLabel(this);
        parts[part]->setObjectName(QStringLiteral("状态条1_%1").arg(part));
        addWidget(parts[part]);
    }
}

QString StatusParts::partText(int part) const { return parts.at(part)->text(); }
void StatusParts::setPartText(int part, const QString& text) { parts.at(part)->setText(text); }
int StatusParts::partWidth(int part) const { return parts.at(part)->width(); }
void StatusParts::setPartWidth(int part, int width) { parts.at(part)->setFixedWidth(width); }
