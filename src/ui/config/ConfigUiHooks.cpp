#include "ConfigUiHooks.h"

#include "ui/FileDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMimeData>

namespace zev {
namespace {

// The kind of the filter's first file type: configurations and libraries
// keep their own folders, other text files the one of table imports.
FileKind FolderKindOfFilter(const QString& filter)
{
    const QString first = filter.section(QStringLiteral(";;"), 0, 0);
    if (first.contains(QLatin1String("*.zvl")))
        return FileKind::Library;
    if (first.contains(QLatin1String("*.zvc")))
        return FileKind::Configuration;
    return FileKind::TableImport;
}

} // namespace

int ConfigUiHooks::Run(QDialog& dialog) const
{
    return runDialog ? runDialog(dialog) : dialog.exec();
}

QString ConfigUiHooks::FileName(QWidget* parent, const QString& filter, bool save, const QString& suggested) const
{
    if (fileName)
        return fileName(parent, filter, save, suggested);
    const FileRequest request{FolderKindOfFilter(filter), QString(), filter, suggested, QString(), true};
    return save ? AskSaveFileName(parent, request) : AskOpenFileName(parent, request);
}

bool ConfigUiHooks::PlaceOnClipboard(std::unique_ptr<QMimeData> data) const
{
    if (!data)
        return false;
    if (placeOnClipboard)
        return placeOnClipboard(data.release());
    const QStringList formats = data->formats();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setMimeData(data.release());
    // The system may refuse the data (no clipboard owner, another program
    // holding it); only what reads back counts as copied.
    const QMimeData* placed = clipboard->mimeData();
    if (placed == nullptr)
        return false;
    for (const QString& format : formats) {
        if (!placed->hasFormat(format))
            return false;
    }
    return true;
}

} // namespace zev
