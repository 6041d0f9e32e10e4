#pragma once

namespace zev {

class Database;
class RemoteOperation;
class StoringSession;

// The program's one recording session, made on first use with the options
// from the settings; the storing bar and the general bar share it.
StoringSession& SharedStoringSession(RemoteOperation& remote);

} // namespace zev
