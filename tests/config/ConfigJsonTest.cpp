/*
 * Tests the JSON form of configuration and library documents. DocumentToJson writes a document as
 * an object with a kind, tables keyed by name and labelled fields for each item. DocumentFromJson
 * rebuilds a document from such an object or returns false with an error text. One test
 * round-trips a library holding awkward values and compares the saved bytes. The other breaks a
 * good object's table name, date field or item count, and checks refusal for each document kind.
 */
#include "config/AntennaItem.h"
#include "config/ConfigDocument.h"
#include "config/ConfigJson.h"
#include "config/FieldText.h"
#include "config/SetupItem.h"
#include "config/StandardItem.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace zev;

TEST(ConfigJson, DocumentRoundTripIsLossless)
{
    CLibraryDoc doc;
    auto antenna = std::make_unique<AntennaItem>();
    // Many digits in frequency and factor check that the JSON form keeps full precision.
    antenna->Points().Append(CalibrationPoint(935.2123456789e6, 12.345678f));
    antenna->CalibrationDate().Set(3, 4, 5);
    antenna->Property().SetIndex(2);
    doc.AddItem(std::move(antenna));
    auto standard = std::make_unique<StandardItem>();
    // A tiny value and a negative steepness in curve 1 test number handling outside the usual
    // ranges.
    standard->Curve(1).Append(StandardPoint(1e5, 1e-7f, -3.0f));
    doc.AddItem(std::move(standard));
    auto setup = std::make_unique<SetupItem>();
    setup->Name().SetText(QStringLiteral("S"));
    // A semicolon and a non-ASCII letter in the setup data test that text survives unchanged.
    setup->SetSetupData(QStringLiteral("a;b\u00E9"));
    doc.AddItem(std::move(setup));

    const QJsonObject json = DocumentToJson(doc);
    EXPECT_EQ(json.value(QStringLiteral("kind")).toString(), QStringLiteral("library"));
    const QJsonObject first = json[QStringLiteral("tables")][QStringLiteral("antennas")][0].toObject();
    EXPECT_EQ(first[QStringLiteral("fields")][0][QStringLiteral("label")].toString(), QStringLiteral("Short Name"));

    CLibraryDoc rebuilt;
    QString error;
    ASSERT_TRUE(DocumentFromJson(json, rebuilt, error)) << error.toStdString();
    // Comparing the saved bytes, instead of single fields, shows the round trip lost nothing.
    EXPECT_EQ(rebuilt.SaveToBytes(), doc.SaveToBytes());
}

TEST(ConfigJson, RefusesWhatDoesNotFit)
{
    CConfigDoc source;
    source.AddItem(std::make_unique<AntennaItem>());
    const QJsonObject good = DocumentToJson(source);
    QString error;

    // JSON objects are values, so each nested level is copied, edited and written back into its
    // parent.
    QJsonObject badTable = good;
    QJsonObject tables = badTable[QStringLiteral("tables")].toObject();
    tables.insert(QStringLiteral("probes"), QJsonArray());
    badTable[QStringLiteral("tables")] = tables;
    CConfigDoc target;
    EXPECT_FALSE(DocumentFromJson(badTable, target, error));
    EXPECT_TRUE(error.contains(QStringLiteral("probes")));

    // A date the instrument would refuse.
    QJsonObject antenna = good[QStringLiteral("tables")][QStringLiteral("antennas")][0].toObject();
    QJsonArray fields = antenna[QStringLiteral("fields")].toArray();
    // Field 6 of an antenna is its calibration date, as the error text checked below confirms.
    QJsonObject date = fields[6].toObject();
    // Day 32 does not exist, so the date field must be refused.
    date[QStringLiteral("value")] = QStringLiteral("32.01.05");
    fields[6] = date;
    antenna[QStringLiteral("fields")] = fields;
    tables = good[QStringLiteral("tables")].toObject();
    tables[QStringLiteral("antennas")] = QJsonArray{antenna};
    QJsonObject badDate = good;
    badDate[QStringLiteral("tables")] = tables;
    EXPECT_FALSE(DocumentFromJson(badDate, target, error));
    EXPECT_TRUE(error.contains(QStringLiteral("Calibration Date"))) << error.toStdString();

    // 21 antennas do not fit a configuration.
    QJsonArray many;
    for (int i = 0; i < 21; ++i)
        many.append(good[QStringLiteral("tables")][QStringLiteral("antennas")][0]);
    tables[QStringLiteral("antennas")] = many;
    QJsonObject tooMany = good;
    tooMany[QStringLiteral("tables")] = tables;
    // A configuration refuses 21 antennas, while a library takes them and numbers the duplicate
    // names, so the copy at index 20 gets "(20)".
    EXPECT_FALSE(DocumentFromJson(tooMany, target, error));
    CLibraryDoc library;
    EXPECT_TRUE(DocumentFromJson(tooMany, library, error));
    EXPECT_EQ(library.Item(ConfigTableType::Antennas, 20)->UniqueName().Text(), QStringLiteral("Antenna (new) (20)"));
}
