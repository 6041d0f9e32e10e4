#pragma once
// A small stored spectrum added to a database, its time given, for tests of
// the index, its sidecar and the ZIP form.
#include "DatasetFixtures.h"

#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetText.h"

#include <gtest/gtest.h>

#include <memory>

namespace zev::fixture {

inline DatasetNode& AddSpec(Database& db, const char* serial, const char* time)
{
    QString body = Body(Spec, 3, QStringLiteral("2,AV,OK,50,3,1,2,3").split(QLatin1Char(',')));
    body.replace(QStringLiteral("10:20:30"), QLatin1String(time));
    auto content = ParseDatasetBody(body, 3);
    auto header = std::make_unique<CDatasetHeader>();
    EXPECT_TRUE(ParseHeaderLine(*header, QStringLiteral("SPEC,MAN,12.03.07,") + QLatin1String(time), false));
    return db.AddDataset(QLatin1String(serial), std::move(header), *content);
}

} // namespace zev::fixture
