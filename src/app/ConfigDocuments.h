#pragma once

#include "link/Connection.h"

namespace zev {

class CZEVPCApp;

// Registers the configuration (".zvc") and library (".zvl") documents of
// the "Device Configuration" mode: one pair of documents shown side by side
// in one editor view, with the editor's commands.
void RegisterConfigDocuments(CZEVPCApp& app);

// The read or write of "Transfer From ZEV To PC" / "Transfer From PC To ZEV",
// run once the connection for it is set up; false for any other task.
bool RunConfigTransferStep(CZEVPCApp& app, ConnectTask task);

} // namespace zev
