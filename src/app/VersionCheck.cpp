#include "app/VersionCheck.h"

void checkForNewVersion(QWidget*) {}
