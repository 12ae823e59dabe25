#pragma once
#include <QByteArray>
#include <QString>

class QWidget;

// This build's version text; the web site's copy is compared with its GBK bytes.
extern const QString ownVersionText;
QByteArray ownVersionBytes();

// After a login: the front/back chooser when the program is current, else the update window.
// Returns when the window has closed. After an accepted installation a dialog parent (the
// login) is rejected, as by its close box, so that the program ends once it has returned.
void checkForNewVersion(QWidget* parent);
