#pragma once
#include <QString>
#include <QStyle>

class QToolButton;
class QWidget;

inline constexpr int imageButtonWidth = 64;
inline constexpr int imageButtonHeight = 52;

// An image button with its caption under the picture, as the toolbars show them (超级按钮).
QToolButton* imageButton(const QString& objectName, const QString& caption, QStyle::StandardPixmap picture,
                         QWidget* parent = nullptr);
