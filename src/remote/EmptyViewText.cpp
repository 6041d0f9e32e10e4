/*
 * Picks the placeholder text from the attachment and link state. A missing instrument outranks any
 * link state, and every link state other than Disconnected and Connecting reads as refreshing.
 */
#include "remote/EmptyViewText.h"

#include <QCoreApplication>

namespace zev {

QString EmptyViewText(bool attached, LinkState link)
{
    if (!attached || link == LinkState::Disconnected)
        return QCoreApplication::translate("zev", "Not connected");
    if (link == LinkState::Connecting)
        return QCoreApplication::translate("zev", "Connecting...");
    return QCoreApplication::translate("zev", "Refreshing...");
}

} // namespace zev
