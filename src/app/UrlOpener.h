#pragma once

#include <QUrl>

namespace zev {

// Opens a document in the desktop's own program for it (the help in the web
// browser); tests pass one that only records the address.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool Open(const QUrl& url) = 0;
};

// Through QDesktopServices.
class DesktopUrlOpener : public UrlOpener {
public:
    bool Open(const QUrl& url) override;
};

} // namespace zev
