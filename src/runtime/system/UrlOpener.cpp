/*
 * Checks an address and hands it to the installed opener or, with none set, to the desktop.
 * navigateToURL() trims and parses just as isOpenableURL() does, so the address opened is the one
 * checked.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace rt {

namespace {

UrlOpenerFunction& installedOpener()
{
    static UrlOpenerFunction opener;
    return opener;
}

} // namespace

bool isOpenableURL(const QString& url)
{
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QUrl parsed(trimmed, QUrl::StrictMode);
    if (!parsed.isValid())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !parsed.host().isEmpty();
    return scheme == QLatin1String("market") && (!parsed.host().isEmpty() || !parsed.path().isEmpty());
}

bool navigateToURL(const QString& url, const QString& /*window*/)
{
    if (!isOpenableURL(url))
        return false;
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    const UrlOpenerFunction& opener = installedOpener();
    return opener ? opener(parsed) : QDesktopServices::openUrl(parsed);
}

void setUrlOpener(UrlOpenerFunction opener)
{
    installedOpener() = std::move(opener);
}

} // namespace rt
