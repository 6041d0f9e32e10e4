#include "SharedStoring.h"

#include "data/Database.h"
#include "storing/StoringSession.h"

#include <QSettings>

#include <memory>

namespace zev {

StoringSession& SharedStoringSession(RemoteOperation& remote)
{
    static QSettings store;
    // Records go to a database in temporary memory until the database
    // document hands its own over (SetDatabase).
    static Database scratch;
    static std::unique_ptr<StoringSession> session;
    if (!session) {
        session = std::make_unique<StoringSession>(remote, store);
        session->SetDatabase([] { return &scratch; });
    }
    return *session;
}

} // namespace zev
