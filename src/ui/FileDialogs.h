#pragma once

#include "core/LastFolders.h"

#include <QString>
#include <QStringList>

class QFileDialog;
class QSettings;
class QWidget;

namespace zev {

// The settings the file dialogs keep their folders in (the program's one
// settings file); without one they start in the documents folder and
// remember nothing.
void UseFileDialogStore(QSettings* store);

// What a file dialog asks for. Every file dialog of the program goes
// through here: it opens in the last folder used for its kind of file,
// offers `suggestedName` there, and remembers the folder of the choice.
struct FileRequest {
    FileKind kind;
    QString title;
    QString filter;           // Qt's form: "Name (*.ext);;..."
    QString suggestedName;    // a bare name, or a path kept as it is
    QString defaultSuffix;    // added to a name typed without one
    bool confirmOverwrite = true;
};

QString AskSaveFileName(QWidget* parent, const FileRequest& request);
QString AskOpenFileName(QWidget* parent, const FileRequest& request);
QStringList AskOpenFileNames(QWidget* parent, const FileRequest& request);
// A dialog set up by the caller, run the same way; the first chosen file,
// or empty on Cancel.
QString RunFileDialog(QFileDialog& dialog, FileKind kind, const QString& suggestedName = QString());

} // namespace zev
