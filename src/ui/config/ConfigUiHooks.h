#pragma once

#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QMimeData;
class QWidget;

namespace zev {

// How the editor runs its modal dialogs, asks for file names and places
// objects on the clipboard; tests replace them to drive the dialogs without
// an event loop of their own and to make the clipboard fail.
struct ConfigUiHooks {
    std::function<int(QDialog&)> runDialog;
    // `save`: a save dialog; `filter`: the file filter.
    std::function<QString(QWidget* parent, const QString& filter, bool save, const QString& suggested)> fileName;
    // Takes `data`; false when the clipboard did not take it.
    std::function<bool(QMimeData* data)> placeOnClipboard;

    int Run(QDialog& dialog) const;
    QString FileName(QWidget* parent, const QString& filter, bool save, const QString& suggested = QString()) const;
    bool PlaceOnClipboard(std::unique_ptr<QMimeData> data) const;
};

} // namespace zev
