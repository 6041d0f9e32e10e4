#pragma once

#include "LiveFixture.h"

#include "data/Database.h"
#include "storing/StoringSession.h"

#include <QTemporaryDir>

#include <memory>

namespace zev::test {

// A live session with a recording session on a database of its own in a
// temporary folder, and a clock the test moves.
class StoringFixture : public LiveFixture {
public:
    explicit StoringFixture(const QStringList& simArguments);
    ~StoringFixture();

    StoringSession& Storing() { return *m_storing; }
    Database& Data() { return m_database; }
    QString DataDirectory() const { return m_database.DataDirectory(); }
    QStringList DatasetFiles() const;

    // Runs the event loop until the run has ended.
    bool WaitForRunEnd(int timeoutMs = 15000);
    // Runs the event loop until the run has stored `count` records.
    bool WaitForRecords(int count, int timeoutMs = 15000);

    QDateTime now;

private:
    QTemporaryDir m_dir;
    Database m_database;
    std::unique_ptr<StoringSession> m_storing;
};

} // namespace zev::test
