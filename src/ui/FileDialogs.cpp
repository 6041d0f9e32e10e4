/*
 * Runs the program's file dialogs. Ask configures a QFileDialog from a FileRequest and hands it to
 * RunFileDialog. RunFileDialog starts the dialog in the folder that LastFolders gives for the
 * request's kind, records the folder of the chosen file and writes the store at once. Every call
 * shares the store set by UseFileDialogStore; without one, each call uses a throwaway store, so
 * nothing carries over between calls.
 */
#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QSettings>

#include <memory>

namespace zev {
namespace {

QSettings* g_store = nullptr;

std::unique_ptr<QSettings> ScratchStore()
{
    // Nothing kept: a store in memory only.
    auto store = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    return store;
}

QStringList Ask(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode accept,
                QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent, request.title, QString(), request.filter);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    // The flag is inverted: confirmOverwrite true leaves Qt's overwrite question on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (RunFileDialog(dialog, request.kind, request.suggestedName).isEmpty())
        return {};
    return dialog.selectedFiles();
}

} // namespace

void UseFileDialogStore(QSettings* store)
{
    g_store = store;
}

QString RunFileDialog(QFileDialog& dialog, FileKind kind, const QString& suggestedName)
{
    std::unique_ptr<QSettings> scratch;
    QSettings* store = g_store;
    if (store == nullptr) {
        scratch = ScratchStore();
        store = scratch.get();
    }
    LastFolders folders(*store);
    dialog.setDirectory(folders.StartFolder(kind));
    if (!suggestedName.isEmpty())
        dialog.selectFile(folders.StartPath(kind, suggestedName));
    // Cancel, or an accepted dialog with no file, returns empty and records no folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    folders.Remember(kind, chosen);
    store->sync();
    return chosen;
}

QString AskSaveFileName(QWidget* parent, const FileRequest& request)
{
    // value(0) turns an empty list into an empty string.
    return Ask(parent, request, QFileDialog::AcceptSave, QFileDialog::AnyFile).value(0);
}

QString AskOpenFileName(QWidget* parent, const FileRequest& request)
{
    return Ask(parent, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile).value(0);
}

QStringList AskOpenFileNames(QWidget* parent, const FileRequest& request)
{
    return Ask(parent, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

} // namespace zev
