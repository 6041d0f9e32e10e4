#pragma once

namespace zev {

class CZEVPCApp;

// Registers the configuration (".zvc") and library (".zvl") documents of
// the "Device Configuration" mode: one pair of documents shown side by side
// in one editor view, with the editor's commands.
void RegisterConfigDocuments(CZEVPCApp& app);

} // namespace zev
