#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace zev {

// How the editor runs its modal dialogs and asks for file names; tests
// replace them to drive the dialogs without an event loop of their own.
struct ConfigUiHooks {
    std::function<int(QDialog&)> runDialog;
    // `save`: a save dialog; `filter`: the file filter.
    std::function<QString(QWidget* parent, const QString& filter, bool save, const QString& suggested)> fileName;

    int Run(QDialog& dialog) const;
    QString FileName(QWidget* parent, const QString& filter, bool save, const QString& suggested = QString()) const;
};

} // namespace zev
