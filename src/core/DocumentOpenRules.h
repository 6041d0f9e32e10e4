#pragma once

#include "core/Prompt.h"

#include <QString>

namespace zev {

// The verdict on a path handed to a document template before anything is loaded.
struct OpenCheck {
    enum Kind {
        Open,           // go ahead
        ZipImport,      // a ZIP file: imported into the open database, not opened
        Refused,        // refused with `message`
    };
    Kind kind = Open;
    QString message;
    PromptIcon icon = PromptIcon::Error;
    // The working mode after the check (the template's mode when none was chosen).
    int workingMode = 0;
};

// Applies the opening rules: ZIP files only in the remote mode, no files of
// the other working mode, no missing or empty files. A file opened with no
// mode chosen chooses the template's mode.
OpenCheck CheckDocumentPath(const QString& path, int templateMode, int workingMode);

// The path as shown in messages: at most `maxLength` characters, keeping the
// file name and eliding the folders in the middle.
QString ShortenedPath(const QString& path, int maxLength = 30);

} // namespace zev
