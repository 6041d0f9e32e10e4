#include "ConfigUiHooks.h"

#include <QDialog>
#include <QFileDialog>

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

} // namespace zev
