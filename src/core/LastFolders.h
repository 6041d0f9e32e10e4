#pragma once

#include <QString>

class QSettings;

namespace zev {

// The kinds of file the program asks for. Each kind remembers the folder of
// its last file, so a dialog for a CSV export opens where the last export
// went, while one for a database opens among the databases.
enum class FileKind {
    Database,      // ".zvd"
    Configuration, // ".zvc"
    Library,       // ".zvl"
    DatasetText,   // ".csv" / ".txt" exports and imports
    Spreadsheet,   // ".xlsx"
    Archive,       // ".zip"
    Pdf,           // reports and survey reports
    Html,          // survey reports
    Firmware,      // ".bin" / ".bld"
    Diagnostics,   // the device diagnostics text
    TableImport,   // text files with configuration table entries
};

namespace settings {
inline constexpr const char* FileFolderSection = "File Folders";
} // namespace settings

// The last folder used per kind of file, kept in the program's settings so
// it survives a restart.
class LastFolders {
public:
    explicit LastFolders(QSettings& store);

    // Where a dialog for `kind` starts: the folder of the last file of that
    // kind while it still exists; otherwise the user's documents folder.
    QString StartFolder(FileKind kind) const;
    // What a dialog for `kind` shows first: `suggestedName` in the start
    // folder. A suggestion with a folder of its own is kept as it is.
    QString StartPath(FileKind kind, const QString& suggestedName = QString()) const;
    // The user chose `path`: its folder is the kind's folder from now on.
    void Remember(FileKind kind, const QString& path);

private:
    QSettings& m_store;
};

// The settings value of `kind` ("File Folders/Database", ...).
QString LastFolderKey(FileKind kind);

} // namespace zev
