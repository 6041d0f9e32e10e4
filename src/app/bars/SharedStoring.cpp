#include "SharedStoring.h"

#include "core/SettingsKeys.h"
#include "data/Database.h"
#include "remote/RemoteOperation.h"
#include "storing/StoringSession.h"

#include <QFileInfo>
#include <QPointer>
#include <QSettings>

namespace zev {
namespace {

QSettings* g_store = nullptr;

// Earlier versions kept "Storing Options" in a second file ("ZEVPC.conf",
// the default format of the platform). While the program's own store has no
// options yet, the ones found there are copied; later starts read only the
// program's store.
void AdoptOldStoringOptions(QSettings& store)
{
    const QString section = QLatin1String(settings::StoringSection);
    store.beginGroup(section);
    const bool hasOptions = !store.childKeys().isEmpty();
    store.endGroup();
    if (hasOptions)
        return;
    QSettings old(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(settings::Organisation),
                  QLatin1String(settings::Application));
    if (old.fileName() == store.fileName() || !QFileInfo::exists(old.fileName()))
        return;
    old.beginGroup(section);
    for (const QString& key : old.childKeys())
        store.setValue(section + QLatin1Char('/') + key, old.value(key));
    old.endGroup();
}

} // namespace

void UseStoringOptionsStore(QSettings& store)
{
    g_store = &store;
    AdoptOldStoringOptions(store);
}

StoringSession& SharedStoringSession(RemoteOperation& remote)
{
    // Without a store set (a bar built on its own): the program's settings file.
    static QSettings programStore(QSettings::IniFormat, QSettings::UserScope, QLatin1String(settings::Organisation),
                                  QLatin1String(settings::Application));
    // Records go to a database in temporary memory until the database
    // document hands its own over (SetDatabase).
    static Database scratch;
    // A child of the remote operation, so it goes with it.
    static QPointer<StoringSession> session;
    if (session.isNull()) {
        session = new StoringSession(remote, g_store != nullptr ? *g_store : programStore, &remote);
        session->SetDatabase([] { return &scratch; });
    }
    return *session;
}

} // namespace zev
