#pragma once

#include "database/DatabaseFileChooser.h"

class QWidget;

namespace zev {

// The database document's file dialogs: "New Database", "Open Database" and
// "Save Database As", each with the filter "Database Files (*.zvd)" and the
// extension ".zvd" added to a name typed without it.
class DatabaseFileDialogs : public DatabaseFileChooser {
public:
    explicit DatabaseFileDialogs(QWidget* parent) : m_parent(parent) {}

    QString NewDatabasePath() override;
    QString OpenDatabasePath() override;
    QString SaveDatabaseAsPath() override;

    // The path as chosen, with ".zvd" added when it has no extension.
    static QString WithExtension(const QString& path);

private:
    QWidget* m_parent;
};

} // namespace zev
