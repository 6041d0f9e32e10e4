/*
 * Builds a recording test bed: a fresh database in a temporary folder, and a StoringSession on the
 * live remote whose database and clock callbacks point back at the fixture, so tests move `now` by
 * hand. The waits spin the event loop until the session is Idle or has stored enough records.
 */
#include "StoringFixture.h"

#include <QDir>

namespace zev::test {

// The start moment is fixed, so recorded time stamps and countdown texts are predictable.
StoringFixture::StoringFixture(const QStringList& simArguments)
    : LiveFixture(simArguments), now(QDate(2026, 12, 14), QTime(9, 0, 0))
{
    m_database.CreateDatabase(m_dir.filePath(QStringLiteral("records.zvd")));
    m_storing = std::make_unique<StoringSession>(Remote(), settings.Store());
    m_storing->SetDatabase([this] { return &m_database; });
    m_storing->SetClock([this] { return now; });
}

StoringFixture::~StoringFixture()
{
    // The session goes first, while the database its callback returns still exists.
    m_storing.reset();
}

QStringList StoringFixture::DatasetFiles() const
{
    return QDir(m_database.DataDirectory()).entryList(QDir::Files);
}

bool StoringFixture::WaitForRunEnd(int timeoutMs)
{
    return InstrumentSession::RunUntil([this] { return m_storing->CurrentPhase() == StoringSession::Phase::Idle; },
                                       timeoutMs);
}

bool StoringFixture::WaitForRecords(int count, int timeoutMs)
{
    return InstrumentSession::RunUntil([&] { return m_storing->RecordsInRun() >= count; }, timeoutMs);
}

} // namespace zev::test
