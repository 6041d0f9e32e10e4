#pragma once

#include "SessionFixture.h"

#include "data/Database.h"
#include "data/readout/DatasetReadout.h"
#include "data/readout/DatasetSelection.h"

#include <QTemporaryDir>

namespace zev::test {

// A virtual instrument with stored datasets, a session connected to it for
// one dataset task, a database on disk in a temporary directory and the
// read-out object, answering its selection from `selection`. The session's
// prompt takes the read-out's boxes too and answers its questions Yes.
struct ReadoutRun {
    // `onDisk` false: the database stays in temporary memory.
    explicit ReadoutRun(QStringList simArguments, IndexSelection chosen = IndexSelection::All(), bool onDisk = true);

    // Connects, runs the task to its end; false when it did not start or end.
    bool Run(DeviceDatasetTask task);

    // Command lines the instrument received that concern stored datasets.
    QStringList DatasetCommands();
    QString IndexPath() const { return dir.filePath(QStringLiteral("survey.zvd")); }

    QTemporaryDir dir;
    SessionFixture f;
    IndexSelection selection;
    Database database;
    DatasetReadout readout;
};

} // namespace zev::test
