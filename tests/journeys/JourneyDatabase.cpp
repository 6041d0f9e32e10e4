/*
 * Builds a small database file with three spectra of two devices and saves its index, for journeys
 * to open.
 */
#include "JourneyDatabase.h"

#include "SpecDatasetFixture.h"

#include "data/Database.h"

namespace zev::test {

QString WriteSampleDatabase(const QString& path)
{
    Database db;
    db.CreateDatabase(path);
    fixture::AddSpec(db, "A-1", "10:20:30");
    fixture::AddSpec(db, "A-1", "11:20:30");
    fixture::AddSpec(db, "B-2", "12:20:30");
    db.SaveIndex();
    return path;
}

} // namespace zev::test
