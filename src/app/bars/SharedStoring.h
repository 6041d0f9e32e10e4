#pragma once

class QSettings;

namespace zev {

class Database;
class RemoteOperation;
class StoringSession;

// The settings store the storing options are read from and written to: the
// program's own. Set before the bars are built. Options that an earlier
// version kept in a file of their own are taken over the first time.
void UseStoringOptionsStore(QSettings& store);

// The program's one recording session, made on first use with the options
// from the settings; the storing bar and the general bar share it.
StoringSession& SharedStoringSession(RemoteOperation& remote);

} // namespace zev
