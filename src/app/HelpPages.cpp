/*
 * Builds the web addresses behind the help menu from the configured site and hands them to the
 * desktop; an unusable setting makes the menu items do nothing.
 */
#include "app/HelpPages.h"

#include "platform/Services.h"
#include "platform/Settings.h"

namespace {

// The site's address followed by page; invalid unless the site is an absolute http(s) address.
QUrl pageAddress(const QString& page)
{
    const QString site = settings::webSiteAddress();
    const QUrl root(site, QUrl::StrictMode);
    const bool web = root.isValid() && (root.scheme() == "http" || root.scheme() == "https") && !root.host().isEmpty();
    // The page is appended as it stands, with no slash put between, so the setting must end with
    // its own.
    return web ? QUrl(site + page, QUrl::StrictMode) : QUrl();
}

void openPage(const QUrl& address)
{
    if (address.isValid())
        services::desktop().openAddress(address);
}

} // namespace

QUrl homePageAddress() { return pageAddress(QString()); }
QUrl tutorialPageAddress() { return pageAddress(QStringLiteral("col.jsp?id=106")); }

void openHomePage() { openPage(homePageAddress()); }
void openTutorialPage() { openPage(tutorialPageAddress()); }
