#pragma once

#include <QString>

namespace zev {

// Where the database document asks for file names: the window shows its
// file dialogs ("New Database", "Open Database", "Save Database As", filter
// "Database Files (*.zvd)"), tests answer from a script. An empty answer is
// a cancelled dialog.
class DatabaseFileChooser {
public:
    virtual ~DatabaseFileChooser() = default;
    virtual QString NewDatabasePath() = 0;
    virtual QString OpenDatabasePath() = 0;
    virtual QString SaveDatabaseAsPath() = 0;
};

} // namespace zev
