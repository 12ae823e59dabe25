#pragma once
#include <QUrl>

// The maker's pages below webSiteAddress, opened in the default browser. Nothing is opened
// unless webSiteAddress is an absolute http or https address.
QUrl homePageAddress();
QUrl tutorialPageAddress();

// Menu item "链接本站".
void openHomePage();
// Menu item "使用教程".
void openTutorialPage();
