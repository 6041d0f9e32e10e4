/*
 * Tests the configuration and library documents in memory and on disk: the exact bytes written,
 * save and load round trips, integrity and table-limit refusals with their ArchiveError causes,
 * and name and text rules applied on load, paste and JSON. It also covers clipboard payloads,
 * display names, read-only state and the settings that remember opened files. The fixture fixes
 * the today source for every test and clears it afterwards. Fill gives one populated object per
 * table kind for the round-trip and clipboard tests. LoadCause turns a thrown ArchiveError into
 * its cause so tests can compare causes directly.
 */
#include "CaughtError.h"

#include "config/AntennaItem.h"
#include "config/ArchiveError.h"
#include "config/CellNameTableItem.h"
#include "config/ClipboardFormats.h"
#include "config/ConfigDocument.h"
#include "config/ConfigFileFormat.h"
#include "config/ConfigJson.h"
#include "config/DocumentSettings.h"

#include "LegacyArchiveWriter.h"
#include "TestSettings.h"

#include <QFileInfo>
#include "config/FieldText.h"
#include "config/ServiceTableItem.h"
#include "config/SetupItem.h"
#include "config/StandardItem.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace zev;

namespace {

class ConfigDocumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every test sees the same day through the replaced today source; TearDown hands back an
        // empty source after each test.
        SetTodaySource([] { return QDate(2026, 5, 17); });
    }
    void TearDown() override { SetTodaySource({}); }

    static std::unique_ptr<AntennaItem> Antenna(const QString& shortName, const QString& longName)
    {
        auto antenna = std::make_unique<AntennaItem>();
        antenna->ShortName().SetText(shortName);
        antenna->LongName().SetText(longName);
        return antenna;
    }

    static void WriteFile(const QString& path, const QByteArray& data)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // One object of every kind, with list entries.
    static void Fill(CAbstractConfigDoc& doc)
    {
        auto antenna = Antenna(QStringLiteral("Ant1"), QStringLiteral("Antenna 1"));
        antenna->Points().Append(CalibrationPoint(1e6, 10.0f));
        antenna->Points().Append(CalibrationPoint(1e9, 30.0f));
        antenna->UpdateFrequencyRange();
        antenna->Property().SetIndex(2);
        doc.AddItem(std::move(antenna));
        auto cable = std::make_unique<CableItem>();
        cable->Manufacturer().SetText(QStringLiteral("Kabelwerk Süd"));
        cable->Points().Append(CalibrationPoint(2e6, 0.5f));
        doc.AddItem(std::move(cable));
        auto standard = std::make_unique<StandardItem>();
        standard->Curve(1).Append(StandardPoint(1e5, 5.0f, -20.0f));
        doc.AddItem(std::move(standard));
        auto services = std::make_unique<ServiceTableItem>();
        services->Entries().Append(ServiceEntry(9e8, 9.1e8, QStringLiteral("GSM")));
        doc.AddItem(std::move(services));
        auto cells = std::make_unique<CellNameTableItem>();
        cells->Entries().Append(CellEntry(17, QStringLiteral("Tower")));
        doc.AddItem(std::move(cells));
        auto setup = std::make_unique<SetupItem>();
        setup->Name().SetText(QStringLiteral("Setup A"));
        setup->Index().SetValue(3);
        // Three hundred plain characters plus one character outside ASCII make the round trip
        // cover both a long setup text and non-ASCII content.
        setup->SetSetupData(QString(300, QLatin1Char('s')) + QStringLiteral("\u00B5"));
        doc.AddItem(std::move(setup));
    }

    static std::optional<ArchiveError::Cause> LoadCause(CAbstractConfigDoc& doc, const QByteArray& data)
    {
        // Runs the load and gives back the cause field of the ArchiveError it throws, so tests can
        // compare causes with EXPECT_EQ.
        return test::CaughtError<ArchiveError>([&] { doc.LoadFromBytes(data); }, &ArchiveError::cause);
    }
};

} // namespace

TEST_F(ConfigDocumentTest, EmptyDocumentIs29Bytes)
{
    CConfigDoc doc;
    doc.New();
    // 29 bytes in all: 4 for the version word, 24 zero bytes and one final 0x11 byte.
    const QByteArray expected = QByteArray::fromHex("047AFD92") + QByteArray(24, '\0') + QByteArray(1, char(0x11));
    EXPECT_EQ(doc.SaveToBytes(), expected);
    // New leaves the document unmodified, so its name has no trailing "*", unlike the filled
    // unsaved document in FilesPathsAndReadOnlyState.
    EXPECT_EQ(doc.DisplayName(), QStringLiteral("Untitled.zvc"));
}

TEST_F(ConfigDocumentTest, ShortNameBytesInTheFile)
{
    CConfigDoc doc;
    doc.AddItem(Antenna(QStringLiteral("Ant1"), QStringLiteral("A")));
    const QByteArray data = doc.SaveToBytes();
    // Compares nine stored bytes from offset 8 with a fixed value, so any change to how the
    // antenna is written there fails this test.
    EXPECT_EQ(data.mid(8, 9), QByteArray::fromHex("0100000004BE918BCE"));
}

TEST_F(ConfigDocumentTest, EveryKindSurvivesSaveAndLoad)
{
    CLibraryDoc doc;
    Fill(doc);
    const QByteArray data = doc.SaveToBytes();
    CLibraryDoc loaded;
    loaded.LoadFromBytes(data);
    for (ConfigTableType type : kAllConfigTables)
        ASSERT_EQ(loaded.ItemCount(type), 1) << int(type);
    // Saving the loaded document again must give the very same bytes, which catches any field that
    // load loses or alters.
    EXPECT_EQ(loaded.SaveToBytes(), data);
    auto* setup = static_cast<SetupItem*>(loaded.Item(ConfigTableType::Setups, 0));
    EXPECT_EQ(setup->SetupData(), static_cast<SetupItem*>(doc.Item(ConfigTableType::Setups, 0))->SetupData());
    EXPECT_EQ(setup->Index().Value(), 3);
    EXPECT_EQ(static_cast<CableItem*>(loaded.Item(ConfigTableType::Cables, 0))->Manufacturer().Text(),
              QStringLiteral("Kabelwerk Süd"));
    EXPECT_EQ(loaded.Version(), CAbstractConfigDoc::kCurrentVersion);
}

TEST_F(ConfigDocumentTest, ConfigurationRefusesEveryChangedByte)
{
    CConfigDoc doc;
    Fill(doc);
    const QByteArray data = doc.SaveToBytes();
    for (qsizetype i = 0; i < data.size(); ++i) {
        QByteArray changed = data;
        // Flipping the lowest bit of each byte in turn, the version word included, must make every
        // load throw, and the target must keep no antennas from a partial load.
        changed[i] = char(changed[i] ^ 0x01);
        CConfigDoc target;
        EXPECT_THROW(target.LoadFromBytes(changed), ArchiveError) << "byte " << i;
        EXPECT_EQ(target.ItemCount(ConfigTableType::Antennas), 0);
    }
}

TEST_F(ConfigDocumentTest, LibraryChecksIntegrityOnlyForTheCurrentVersion)
{
    CLibraryDoc doc;
    Fill(doc);
    QByteArray data = doc.SaveToBytes();
    // Inverts every bit of the last byte of a current-version library, which must then be refused
    // with BadIndex.
    data[data.size() - 1] = char(data.back() ^ 0xFF);
    CLibraryDoc target;
    EXPECT_EQ(LoadCause(target, data), ArchiveError::Cause::BadIndex);
}

TEST_F(ConfigDocumentTest, TableLimitOfTheConfiguration)
{
    CLibraryDoc library;
    for (int i = 0; i < 21; ++i)
        library.AddItem(Antenna(QStringLiteral("A%1").arg(i), QStringLiteral("Antenna %1").arg(i)));
    const QByteArray data = library.SaveToBytes();
    CConfigDoc config;
    // 21 antennas exceed the configuration's table limit, so a configuration refuses the file
    // while a library opens it with all 21.
    EXPECT_EQ(LoadCause(config, data), ArchiveError::Cause::BadIndex);
    CLibraryDoc reopened;
    reopened.LoadFromBytes(data);
    EXPECT_EQ(reopened.ItemCount(ConfigTableType::Antennas), 21);
}

TEST_F(ConfigDocumentTest, LoadedObjectsPassTheNameRules)
{
    // A file written without the rules: two equal long names, a standard
    // without the user prefix.
    ConfigTables tables;
    // tables[0] and tables[2] are the lists read back as antennas and standards, so any renaming
    // seen after the load comes from the load itself.
    tables[0].push_back(Antenna(QStringLiteral("A"), QStringLiteral("Same")));
    tables[0].push_back(Antenna(QStringLiteral("B"), QStringLiteral("Same")));
    tables[2].push_back(std::make_unique<StandardItem>());
    const QByteArray data = WriteConfigFile(tables);

    CConfigDoc doc;
    doc.LoadFromBytes(data);
    // The first of two equal long names keeps it and the second gets " (1)"; the default standard
    // name gains the "USR " prefix in normal mode but not in service mode.
    EXPECT_EQ(doc.Item(ConfigTableType::Antennas, 0)->UniqueName().Text(), QStringLiteral("Same"));
    EXPECT_EQ(doc.Item(ConfigTableType::Antennas, 1)->UniqueName().Text(), QStringLiteral("Same (1)"));
    EXPECT_EQ(doc.Item(ConfigTableType::Standards, 0)->UniqueName().Text(), QStringLiteral("USR Standard (new)"));

    CLibraryDoc serviceMode;
    serviceMode.SetServiceMode(true);
    serviceMode.LoadFromBytes(data);
    EXPECT_EQ(serviceMode.Item(ConfigTableType::Standards, 0)->UniqueName().Text(), QStringLiteral("Standard (new)"));
}

// Commas, semicolons and line breaks would break the instrument's texts;
// every way into a document removes them from every text field.
TEST_F(ConfigDocumentTest, TextsLoseSeparatorsWhenTheyEnterADocument)
{
    // Spoils texts of objects already in `doc`, as a file of an older
    // program or a hand-made JSON could hold them.
    const auto spoil = [](CAbstractConfigDoc& doc) {
        auto* antenna = static_cast<AntennaItem*>(doc.Item(ConfigTableType::Antennas, 0));
        antenna->ShortName().SetText(QStringLiteral("A;1"));
        antenna->LongName().SetText(QStringLiteral("Ant,\r\nX"));
        antenna->Manufacturer().SetText(QStringLiteral("Tav;omi"));
        auto* services = static_cast<ServiceTableItem*>(doc.Item(ConfigTableType::ServiceTables, 0));
        services->LongName().SetText(QStringLiteral("Serv;ices"));
        services->Entries()[0].serviceName.SetText(QStringLiteral("F,M\nx"));
    };
    // Each call builds a fresh source; spoil runs after AddItem, so the bad texts are still there
    // when the source is saved, turned into JSON or copied.
    const auto spoiled = [&] {
        auto doc = std::make_unique<CLibraryDoc>();
        doc->AddItem(Antenna(QStringLiteral("A"), QStringLiteral("Ant")));
        auto services = std::make_unique<ServiceTableItem>();
        services->Entries().Append(ServiceEntry(9e8, 9.1e8, QStringLiteral("GSM")));
        doc->AddItem(std::move(services));
        spoil(*doc);
        return doc;
    };
    const struct {
        const char* path;
        std::function<void(CAbstractConfigDoc&)> enter;
    } paths[] = {
        {"file", [&](CAbstractConfigDoc& target) { target.LoadFromBytes(spoiled()->SaveToBytes()); }},
        {"JSON",
         [&](CAbstractConfigDoc& target) {
             QString error;
             ASSERT_TRUE(DocumentFromJson(DocumentToJson(*spoiled()), target, error)) << error.toStdString();
         }},
        {"paste",
         [&](CAbstractConfigDoc& target) {
             const auto source = spoiled();
             for (ConfigTableType type : {ConfigTableType::Antennas, ConfigTableType::ServiceTables}) {
                 // Each table goes through its own clipboard payload and back before AddItem puts
                 // the copies into the target.
                 for (auto& item : ReadClipboardPayload(type, MakeClipboardPayload({source->Item(type, 0)})))
                     target.AddItem(std::move(item));
             }
         }},
        {"old file",
         [&](CAbstractConfigDoc& target) {
             test::LegacyFile file;
             test::LegacySensor sensor;
             // The legacy receiver is filled by position with the same bad texts, so the old-file
             // reader meets them already stored in the file.
             sensor.receiver = {QStringLiteral("A;1"), QStringLiteral("Ant,X"), QStringLiteral("Tav;omi"), {}, {}, {},
                                {2, 0.0}, {{1e6, 1.0}, {2e6, 2.0}}, 0};
             file.antennas.push_back(sensor);
             file.serviceTables.push_back({QStringLiteral("S"), QStringLiteral("Serv;ices"), {{9e8, 9.1e8, "F,M\nx"}}});
             target.LoadFromBytes(test::BuildLegacyFile(file));
         }},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.path);
        CLibraryDoc doc;
        p.enter(doc);
        const auto* antenna = static_cast<AntennaItem*>(doc.Item(ConfigTableType::Antennas, 0));
        const auto* services = static_cast<ServiceTableItem*>(doc.Item(ConfigTableType::ServiceTables, 0));
        ASSERT_NE(antenna, nullptr);
        ASSERT_NE(services, nullptr);
        // ';', ',', '\r' and '\n' are dropped and every other character is kept: "Ant,\r\nX"
        // becomes "AntX" and "F,M\nx" becomes "FMx".
        EXPECT_EQ(antenna->ShortName().Text(), QStringLiteral("A1"));
        EXPECT_EQ(antenna->LongName().Text(), QStringLiteral("AntX"));
        EXPECT_EQ(const_cast<AntennaItem*>(antenna)->Manufacturer().Text(), QStringLiteral("Tavomi"));
        EXPECT_EQ(services->LongName().Text(), QStringLiteral("Services"));
        EXPECT_EQ(services->Entries()[0].serviceName.Text(), QStringLiteral("FMx"));
    }
}

TEST_F(ConfigDocumentTest, PastingTheSameObjectTwiceNumbersIt)
{
    CConfigDoc doc;
    doc.AddItem(Antenna(QStringLiteral("A"), QStringLiteral("Antenna")));
    // One payload is read twice to give two separate copies; "Antenna" is already taken, so the
    // first copy becomes "Antenna (1)" and the next "Antenna (2)".
    const QByteArray payload = MakeClipboardPayload({doc.Item(ConfigTableType::Antennas, 0)});
    for (const char* expected : {"Antenna (1)", "Antenna (2)"}) {
        ConfigTable pasted = ReadClipboardPayload(ConfigTableType::Antennas, payload);
        ASSERT_EQ(pasted.size(), 1u);
        // AddItem returns the stored item, so the name checked is the one after renaming.
        EXPECT_EQ(doc.AddItem(std::move(pasted[0])).UniqueName().Text(), QString::fromLatin1(expected));
    }
}

TEST_F(ConfigDocumentTest, ClipboardPayloads)
{
    // Each table type has its own fixed format name; the two checked here are compared in full.
    EXPECT_EQ(ClipboardFormatName(ConfigTableType::Antennas), QStringLiteral("{BBADD54E-93CC-49d7-9909-0317AEB3AE37}"));
    EXPECT_EQ(ClipboardFormatName(ConfigTableType::Setups), QStringLiteral("{13350AE6-85B9-4a2c-90C5-DC15461B8D6B}"));
    CLibraryDoc doc;
    Fill(doc);
    for (ConfigTableType type : kAllConfigTables) {
        const QByteArray payload = MakeClipboardPayload({doc.Item(type, 0), doc.Item(type, 0)});
        // Two items give a leading four-byte count of 2, stored low byte first.
        EXPECT_EQ(payload.left(4), QByteArray::fromHex("02000000"));
        ConfigTable items = ReadClipboardPayload(type, payload);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[1]->FormatText(), doc.Item(type, 0)->FormatText());
        // Dropping the last byte makes reading throw instead of returning a shorter list.
        EXPECT_THROW(ReadClipboardPayload(type, payload.chopped(1)), ArchiveError);
    }
}

TEST_F(ConfigDocumentTest, CorruptFilesFailWithTheirCause)
{
    CLibraryDoc doc;
    QByteArray huge = QByteArray::fromHex("047AFD92FFFFFF7F");
    // The same version word followed by different bytes gives different causes: FFFFFF7F makes the
    // reader run out of data, while FFFFFFFF is reported as a bad index.
    EXPECT_EQ(LoadCause(doc, huge), ArchiveError::Cause::EndOfFile);
    EXPECT_EQ(LoadCause(doc, QByteArray::fromHex("047AFD92FFFFFFFF")), ArchiveError::Cause::BadIndex);
    // A version word different from the current one gives BadSchema even with zero bytes after it,
    // while a two-byte file ends before the version word is complete.
    EXPECT_EQ(LoadCause(doc, QByteArray::fromHex("057AFD92") + QByteArray(25, '\0')), ArchiveError::Cause::BadSchema);
    EXPECT_EQ(LoadCause(doc, QByteArray::fromHex("047A")), ArchiveError::Cause::EndOfFile);

    // A cable with 201 points is more than a cable may hold.
    CLibraryDoc big;
    auto cable = std::make_unique<CableItem>();
    for (int i = 0; i < 201; ++i)
        cable->Points().Append(CalibrationPoint(1e6 + i, 1.0f));
    big.AddItem(std::move(cable));
    // Saving the oversized cable works; only loading it is refused.
    EXPECT_EQ(LoadCause(doc, big.SaveToBytes()), ArchiveError::Cause::BadIndex);
    EXPECT_EQ(ArchiveError::UnexpectedFormatText(), QStringLiteral("Unexpected file format."));
}

TEST_F(ConfigDocumentTest, FilesPathsAndReadOnlyState)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.zvc"));
    CConfigDoc doc;
    Fill(doc);
    // Fill leaves the document modified, shown by the trailing "*"; Save clears the flag and gives
    // the document its file name.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.DisplayName(), QStringLiteral("Untitled.zvc*"));
    doc.Save(path);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.DisplayName(), QStringLiteral("site.zvc"));

    // With the file made readable by its owner only, Load opens it as read only and adds ", read
    // only" to the display name.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    CConfigDoc reopened;
    reopened.Load(path);
    EXPECT_TRUE(reopened.IsReadOnly());
    EXPECT_EQ(reopened.DisplayName(), QStringLiteral("site.zvc, read only"));
    EXPECT_EQ(reopened.ItemCount(ConfigTableType::Setups), 1);

    // A failed load leaves the document empty.
    const QString broken = dir.filePath(QStringLiteral("broken.zvc"));
    WriteFile(broken, QByteArray("not a configuration"));
    EXPECT_THROW(reopened.Load(broken), ArchiveError);
    EXPECT_EQ(reopened.ItemCount(ConfigTableType::Setups), 0);
    // The path is cleared as well as the items.
    EXPECT_TRUE(reopened.Path().isEmpty());
    // A file that cannot be opened or written raises DocumentFileError, which is separate from
    // ArchiveError for bad content; saving to a directory path is one such case.
    EXPECT_THROW(reopened.Load(dir.filePath(QStringLiteral("missing.zvc"))), DocumentFileError);
    EXPECT_THROW(doc.Save(dir.path()), DocumentFileError);
}

TEST_F(ConfigDocumentTest, SetupCheckOffersPlacedObjectsInSlotOrder)
{
    CConfigDoc doc;
    // Positions 7, 0 and 2 are given out of order; the first offered list holds only the nonzero
    // positions, sorted, so position 0 counts as not placed.
    for (int position : {7, 0, 2}) {
        auto antenna = Antenna(QStringLiteral("A"), QStringLiteral("Slot %1").arg(position));
        antenna->SetDevicePosition(position);
        doc.AddItem(std::move(antenna));
    }
    const SetupCheckContext context = doc.MakeSetupCheckContext();
    EXPECT_EQ(context.offeredObjects[0], (QStringList{"Slot 2", "Slot 7"}));
    // No service tables were added, so the context reports none.
    EXPECT_FALSE(context.hasServiceTables);
}

TEST_F(ConfigDocumentTest, LastOpenedFilesAreRemembered)
{
    zev::test::TestSettings store;
    QTemporaryDir dir;
    CConfigDoc config;
    CLibraryDoc library;
    // Pair links the two documents to each other, and entering service mode on the library shows
    // on the configuration too.
    CAbstractConfigDoc::Pair(config, library);
    EXPECT_EQ(config.LibraryDocument(), &library);
    EXPECT_EQ(library.ConfigDocument(), &config);
    library.EnterServiceMode();
    EXPECT_TRUE(config.ServiceMode());
    // Only the last two lines of the configuration's type string are checked.
    EXPECT_TRUE(config.DocumentTypeString().endsWith(QStringLiteral("\nZEVPC.Configuration\nZEV Configuration File")));
    const QString path = dir.filePath(QStringLiteral("lib.zvl"));
    library.Save(path);
    // The library's path is stored in absolute form under the key read back below.
    RememberLastOpened(store.Store(), library);
    RememberLastOpened(store.Store(), config); // never saved: empty
    EXPECT_EQ(store.Store().value(QStringLiteral("General Settings/Last Opened Library File")).toString(),
              QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(store.Store().value(QStringLiteral("General Settings/Last Opened Configuration File")).toString(),
              QString());
    QFile::remove(path);
    // Once the file is deleted, remembering again stores an empty path rather than the stale one.
    RememberLastOpened(store.Store(), library); // the file is gone
    EXPECT_EQ(store.Store().value(QStringLiteral("General Settings/Last Opened Library File")).toString(), QString());
}
