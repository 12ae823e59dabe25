#pragma once

class QWidget;

// After a login: the front/back chooser when the program is current, else the update window.
void checkForNewVersion(QWidget* parent);
