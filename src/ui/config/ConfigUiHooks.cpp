#include "ConfigUiHooks.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QMimeData>

namespace zev {

int ConfigUiHooks::Run(QDialog& dialog) const
{
    return runDialog ? runDialog(dialog) : dialog.exec();
}

QString ConfigUiHooks::FileName(QWidget* parent, const QString& filter, bool save, const QString& suggested) const
{
    if (fileName)
        return fileName(parent, filter, save, suggested);
    return save ? QFileDialog::getSaveFileName(parent, QString(), suggested, filter)
                : QFileDialog::getOpenFileName(parent, QString(), suggested, filter);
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
