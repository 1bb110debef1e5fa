#pragma once
// Opening an external page (the platform's navigateToURL). Only http and https
// pages and the application store's "market:" links are opened; an empty
// address or any other scheme is refused and nothing is opened. The opener
// behind it is the desktop's (QDesktopServices) unless a test installs its own.
// Main thread only.

#include <QString>

#include <functional>

class QUrl;

namespace rt {

// Opens url; false when it was refused or the opener failed. window names the
// browser window ("_self" for the same one); a desktop opener ignores it.
bool navigateToURL(const QString& url, const QString& window = {});

// Whether navigateToURL would hand url to the opener.
bool isOpenableURL(const QString& url);

using UrlOpenerFunction = std::function<bool(const QUrl&)>;
// Replaces the opener (tests); an empty function restores the desktop's.
void setUrlOpener(UrlOpenerFunction opener);

} // namespace rt
