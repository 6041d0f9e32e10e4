#include "SharedStoring.h"

#include "data/Database.h"
#include "remote/RemoteOperation.h"
#include "storing/StoringSession.h"

#include <QPointer>
#include <QSettings>

namespace zev {

StoringSession& SharedStoringSession(RemoteOperation& remote)
{
    static QSettings store;
    // Records go to a database in temporary memory until the database
    // document hands its own over (SetDatabase).
    static Database scratch;
    // A child of the remote operation, so it goes with it.
    static QPointer<StoringSession> session;
    if (session.isNull()) {
        session = new StoringSession(remote, store, &remote);
        session->SetDatabase([] { return &scratch; });
    }
    return *session;
}

} // namespace zev
