/*
 * Opens a URL through QDesktopServices and returns its success flag unchanged.
 */
#include "UrlOpener.h"

#include <QDesktopServices>

namespace zev {

bool DesktopUrlOpener::Open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace zev
