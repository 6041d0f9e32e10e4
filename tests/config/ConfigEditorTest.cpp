// The editor's object commands, property edits, entry grid texts and the
// table import, on real documents and files.
#include "config/AntennaItem.h"
#include "config/ArchiveError.h"
#include "config/ConfigEditing.h"
#include "config/ConfigTableCommands.h"
#include "config/ServiceTableItem.h"
#include "config/StandardItem.h"
#include "config/TableImportFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;

namespace {

std::unique_ptr<CableItem> Cable(const QString& longName)
{
    auto cable = std::make_unique<CableItem>();
    cable->LongName().SetText(longName);
    return cable;
}

// The enum's integer value is used directly as the property choice index.
std::unique_ptr<AntennaItem> Antenna(const QString& longName, AntennaProperty property = AntennaProperty::EField)
{
    auto antenna = std::make_unique<AntennaItem>();
    antenna->LongName().SetText(longName);
    antenna->Property().SetIndex(int(property));
    return antenna;
}

// Unique names in table order; several tests compare order, not just content.
QStringList Names(const CAbstractConfigDoc& document, ConfigTableType type)
{
    QStringList names;
    for (const auto& item : document.GetTable(type))
        names << item->UniqueName().ToText();
    return names;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // EXPECT_TRUE is used rather than ASSERT_TRUE because this helper returns the path, and
    // ASSERT_TRUE only works in functions returning void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

// 19 antennas plus one new one reach the configuration limit of 20, after which no more can be
// added; the new antenna lands in row 19 with the default names.
TEST(ConfigEditorTest, NewItemStopsAtTheConfigurationLimitOnly)
{
    CConfigDoc config;
    for (int i = 1; i <= 19; ++i)
        config.AddItem(Antenna(QStringLiteral("Sensor %1").arg(i)));
    ASSERT_TRUE(CanAddNewItem(config, ConfigTableType::Antennas));
    const int row = AddNewItem(config, ConfigTableType::Antennas);
    EXPECT_EQ(row, 19);
    EXPECT_EQ(config.Item(ConfigTableType::Antennas, 19)->ShortName().ToText(), "Ant (new)");
    EXPECT_EQ(config.Item(ConfigTableType::Antennas, 19)->UniqueName().ToText(), "Antenna (new)");
    EXPECT_FALSE(CanAddNewItem(config, ConfigTableType::Antennas));

    // An empty configuration still refuses new setups, while a library goes on accepting cables
    // past 20 and numbers the repeated default name from (1).
    EXPECT_FALSE(CanAddNewItem(config, ConfigTableType::Setups));
    CLibraryDoc library;
    for (int i = 0; i < 25; ++i)
        AddNewItem(library, ConfigTableType::Cables);
    EXPECT_TRUE(CanAddNewItem(library, ConfigTableType::Cables));
    EXPECT_EQ(Names(library, ConfigTableType::Cables).mid(0, 3),
              QStringList({"Cable (new)", "Cable (new) (1)", "Cable (new) (2)"}));
}

TEST(ConfigEditorTest, CopyIntoAFullTableAddsWhatFitsAndSaysSo)
{
    CLibraryDoc library;
    for (const char* name : {"Cable A", "Cable B", "Cable C"})
        library.AddItem(Cable(QString::fromLatin1(name)));
    CConfigDoc config;
    for (int i = 1; i <= 19; ++i)
        config.AddItem(Cable(QStringLiteral("Line %1").arg(i)));

    const AppendResult result =
        AppendClones(config, ConfigTableType::Cables, SelectedItems(library, ConfigTableType::Cables, {2, 0, 1}));
    EXPECT_EQ(result.added, 1);
    EXPECT_TRUE(result.limitReached);
    EXPECT_EQ(config.ItemCount(ConfigTableType::Cables), 20);
    EXPECT_EQ(Names(config, ConfigTableType::Cables).last(), "Cable A");
    EXPECT_EQ(LimitReachedMessage(config.TableLimit()),
              "Unable to insert all items.\nThe maximum limit was reached (20).");
    // Copies are added, so the library keeps all three cables.
    EXPECT_EQ(library.ItemCount(ConfigTableType::Cables), 3);
}

// The selected rows are lifted out in row order and put back as one block, starting one row above
// (up) or below (down) the first selected row; a block at the top moving up, or at the bottom
// moving down, stays where it is.
TEST(ConfigEditorTest, MoveMovesTheSelectedBlockAsClones)
{
    struct Case {
        QList<int> rows;
        bool up;
        QStringList order;
        QList<int> selected;
    };
    // Example: rows {1, 3} moving down take out B and D, leave A C E, and put B D back at row 2,
    // giving A C B D E with rows 2 and 3 selected.
    const Case cases[] = {
        {{1, 2}, true, {"B", "C", "A", "D", "E"}, {0, 1}},
        {{2, 1}, false, {"A", "D", "B", "C", "E"}, {2, 3}},
        {{1, 3}, false, {"A", "C", "B", "D", "E"}, {2, 3}},
        {{0, 2}, true, {"A", "B", "C", "D", "E"}, {0, 2}},
        {{3, 4}, false, {"A", "B", "C", "D", "E"}, {3, 4}},
    };
    for (const Case& c : cases) {
        CConfigDoc config;
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            auto cable = Cable(QString::fromLatin1(name));
            // Every cable starts at device position 7, so the loop below can tell moved clones,
            // which come back at position 0, from untouched originals.
            cable->SetDevicePosition(7);
            config.AddItem(std::move(cable));
        }
        const QList<int> selected = MoveBlock(config, ConfigTableType::Cables, c.rows, c.up);
        EXPECT_EQ(Names(config, ConfigTableType::Cables), c.order) << c.rows.first() << c.up;
        EXPECT_EQ(selected, c.selected);
        const bool moved = c.order != QStringList({"A", "B", "C", "D", "E"});
        for (int row : selected) {
            const auto* cable = static_cast<const CableItem*>(config.Item(ConfigTableType::Cables, row));
            EXPECT_EQ(cable->DevicePosition(), moved ? 0 : 7);
        }
    }
}

TEST(ConfigEditorTest, DeleteRowsRemovesTheSelection)
{
    CLibraryDoc library;
    for (const char* name : {"A", "B", "C", "D"})
        library.AddItem(Cable(QString::fromLatin1(name)));
    library.SetModified(false);
    // Rows may come in any order; deleting marks the library modified even though the flag was
    // just cleared.
    DeleteRows(library, ConfigTableType::Cables, {3, 1});
    EXPECT_EQ(Names(library, ConfigTableType::Cables), QStringList({"A", "C"}));
    EXPECT_TRUE(library.IsModified());
}

// A document loaded from a write-protected file, holding cables A..D.
std::unique_ptr<CLibraryDoc> ReadOnlyLibrary(const QTemporaryDir& dir)
{
    CLibraryDoc source;
    for (const char* name : {"A", "B", "C", "D"})
        source.AddItem(Cable(QString::fromLatin1(name)));
    const QString path = dir.filePath("locked.zvl");
    source.Save(path);
    // Removing write permission for owner and group makes the next Load mark the document read
    // only.
    EXPECT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    auto library = std::make_unique<CLibraryDoc>();
    library->Load(path);
    EXPECT_TRUE(library->IsReadOnly());
    return library;
}

// Only the first `taken` of the dragged rows are removed, after sorting them and dropping
// duplicates and rows out of range. Example: {3, 1, 0} with 2 taken removes rows 0 and 1 (A and
// B), leaving C and D; {2, 2, 9} keeps only row 2, so a count of 5 still removes just C.
TEST(ConfigEditorTest, MovedRowsLeaveTheSourceOnlyAsFarAsTheTargetTookThem)
{
    struct Case {
        QList<int> dragged;
        int taken;
        QStringList left;
    };
    const Case cases[] = {
        {{3, 1, 0}, 3, {"C"}},
        {{3, 1, 0}, 2, {"C", "D"}},   // the target took rows 0 and 1, in row order
        {{3, 1, 0}, 0, {"A", "B", "C", "D"}},
        {{2, 2, 9}, 5, {"A", "B", "D"}},  // a row twice or out of range counts once or not at all
    };
    for (const Case& c : cases) {
        CLibraryDoc library;
        for (const char* name : {"A", "B", "C", "D"})
            library.AddItem(Cable(QString::fromLatin1(name)));
        library.SetModified(false);
        const int removed = RemoveMovedRows(library, ConfigTableType::Cables, c.dragged, c.taken);
        EXPECT_EQ(Names(library, ConfigTableType::Cables), c.left) << c.taken;
        EXPECT_EQ(removed, 4 - c.left.size());
        // The modified flag is set only when something was removed.
        EXPECT_EQ(library.IsModified(), removed > 0);
    }
    QTemporaryDir dir;
    auto locked = ReadOnlyLibrary(dir);
    // A read-only document removes nothing, however many rows the target took.
    EXPECT_EQ(RemoveMovedRows(*locked, ConfigTableType::Cables, {0, 1}, 2), 0);
    EXPECT_EQ(Names(*locked, ConfigTableType::Cables), QStringList({"A", "B", "C", "D"}));
}

// The copy callback receives the selected items in row order ({2, 0} gives A, then C). Rows are
// removed only when it returns true; a refusal or an exception leaves the table unchanged, and the
// exception does not reach the caller.
TEST(ConfigEditorTest, CutRemovesOnlyWhatWasCopied)
{
    enum class Copy { Placed, Refused, Throws };
    struct Case {
        Copy copy;
        QStringList left;
    };
    for (const Case& c : {Case{Copy::Placed, {"B", "D"}}, Case{Copy::Refused, {"A", "B", "C", "D"}},
                          Case{Copy::Throws, {"A", "B", "C", "D"}}}) {
        CConfigDoc config;
        for (const char* name : {"A", "B", "C", "D"})
            config.AddItem(Cable(QString::fromLatin1(name)));
        config.SetModified(false);
        QStringList copied;
        const bool removed = CutRows(config, ConfigTableType::Cables, {2, 0}, [&](const auto& items) {
            for (const ConfigItem* item : items)
                copied << item->UniqueName().ToText();
            if (c.copy == Copy::Throws)
                throw ArchiveError(ArchiveError::Cause::BadIndex);
            return c.copy == Copy::Placed;
        });
        EXPECT_EQ(copied, QStringList({"A", "C"}));
        EXPECT_EQ(removed, c.copy == Copy::Placed);
        EXPECT_EQ(Names(config, ConfigTableType::Cables), c.left);
        EXPECT_EQ(config.IsModified(), removed);
    }
    QTemporaryDir dir;
    auto locked = ReadOnlyLibrary(dir);
    bool asked = false;
    // For a read-only document the callback is never called and nothing is cut.
    EXPECT_FALSE(CutRows(*locked, ConfigTableType::Cables, {0}, [&](const auto&) { return asked = true; }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(locked->ItemCount(ConfigTableType::Cables), 4);
}

TEST(ConfigEditorTest, TableImportFileGivesTheRowsTheObjectAccepts)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "points.txt", "1 MHz;3\n2 MHz;4\n50 kHz;3\n");
    QString error;
    const QStringList lines = ReadImportLines(path, 200, error);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(lines.size(), 3);
    // Rows 1 to 3 and columns 1 and 2 are counted from 1, and tokens come out row by row in the
    // listed column order.
    const QStringList tokens = CollectImportTokens(lines, ImportSeparator::Semicolon, 1, 3, {1, 2});
    EXPECT_EQ(tokens, QStringList({"1 MHz", "3", "2 MHz", "4", "50 kHz", "3"}));
    CableItem cable;
    // The cable accepts the first two rows but not the third, "50 kHz", so two entries result.
    EXPECT_EQ(cable.ImportEntries(tokens), 2);
    ASSERT_EQ(cable.EntryCount(), 2);
    EXPECT_EQ(cable.Points().Entries()[0].frequency.Value(), 1e6);
    EXPECT_EQ(cable.Points().Entries()[1].frequency.Value(), 2e6);
    // The message switches between singular and plural wording by count.
    EXPECT_EQ(ImportCountMessage(2), "There were 2 table elements imported and added.");
    EXPECT_EQ(ImportCountMessage(1), "There was 1 table element imported and added.");
}

TEST(ConfigEditorTest, ImportColumnsAndRowsFollowTheDialogChoice)
{
    const QStringList lines = {"f,a,b", "1 MHz,x,3", "2 MHz,y,4", "3 MHz,z,5"};
    // Row 1 is the header line here, so rows 2 to 3 start at "1 MHz".
    EXPECT_EQ(CollectImportTokens(lines, ImportSeparator::Comma, 2, 3, {1, 3}),
              QStringList({"1 MHz", "3", "2 MHz", "4"}));
    // An end row past the last line stops at the last line, and columns come in the order listed:
    // {3, 1} gives "5" before "3 MHz".
    EXPECT_EQ(CollectImportTokens(lines, ImportSeparator::Comma, 4, 9, {3, 1}), QStringList({"5", "3 MHz"}));
    // Only the chosen separator splits, so the semicolon stays inside the second token.
    EXPECT_EQ(SplitImportLine("1\t2;3", ImportSeparator::Tabulator), QStringList({"1", "2;3"}));
}

TEST(ConfigEditorTest, GigahertzIsFoundWhateverItsCase)
{
    // The unit is recognised in either case, with or without a space before it.
    for (const char* text : {"1GHz", "1 Ghz"}) {
        CableItem cable;
        EXPECT_EQ(cable.ImportEntries({QString::fromLatin1(text), "3"}), 1) << text;
        ASSERT_EQ(cable.EntryCount(), 1);
        EXPECT_EQ(cable.Points().Entries()[0].frequency.Value(), 1e9) << text;
    }
}

TEST(ConfigEditorTest, ImportFileErrorsNameTheShortenedFile)
{
    QTemporaryDir dir;
    QString error;
    const QString missing = dir.filePath("a-rather-long-folder-name/missing-points.txt");
    EXPECT_TRUE(ReadImportLines(missing, 200, error).isEmpty());
    EXPECT_TRUE(error.startsWith("Unable to read import file \"")) << error.toStdString();
    EXPECT_TRUE(error.endsWith("missing-points.txt\".")) << error.toStdString();
    // The quoted path is shortened to at most 30 characters, keeping its end with the file name.
    EXPECT_LE(error.size(), QString("Unable to read import file \"\".").size() + 30);

    const QString empty = WriteFile(dir, "empty.txt", "");
    // An empty file gets a different message from a missing one.
    ReadImportLines(empty, 200, error);
    EXPECT_TRUE(error.startsWith("Unable to find any text lines in \"")) << error.toStdString();

    // Overlong lines are skipped, and reading stops at the entry maximum.
    const QString mixed = WriteFile(dir, "mixed.txt", QByteArray(5000, 'x') + "\n1;2\n3;4\n5;6\n");
    // The 5000-character line is left out, and with a maximum of 2 only the first two data lines
    // come back, with no error.
    EXPECT_EQ(ReadImportLines(mixed, 2, error), QStringList({"1;2", "3;4"}));
    EXPECT_TRUE(error.isEmpty());
}

TEST(ConfigEditorTest, ImportStandardsCountsWhatWasAdded)
{
    QTemporaryDir dir;
    CConfigDoc none;
    none.AddItem(Cable("Only a cable"));
    const QString nonePath = dir.filePath("none.zvc");
    none.Save(nonePath);

    CLibraryDoc library;
    library.SetModified(false);
    // A configuration with no standards adds nothing, yet the library still switches to the
    // standards tab.
    EXPECT_EQ(ImportStandards(library, nonePath), 0);
    EXPECT_EQ(ImportStandardsMessage(0), "There were 0 standards imported and added to the current library.");
    EXPECT_EQ(library.ActiveTab(), int(ConfigTableType::Standards));

    CLibraryDoc source;
    auto standard = std::make_unique<StandardItem>();
    standard->LongName().SetText("Limit");
    source.AddItem(std::move(standard));
    const QString sourcePath = dir.filePath("two.zvl");
    source.Save(sourcePath);
    EXPECT_EQ(ImportStandards(library, sourcePath), 1);
    // Imported standards receive the "USR " prefix on their long name.
    EXPECT_EQ(Names(library, ConfigTableType::Standards), QStringList({"USR Limit"}));
    EXPECT_EQ(ImportStandardsMessage(1), "There was 1 standard imported and added to the current library.");

    const QString broken = WriteFile(dir, "broken.zvl", "not a library");
    // A file that fails to load throws and leaves the standards already imported in place.
    EXPECT_ANY_THROW(ImportStandards(library, broken));
    EXPECT_EQ(library.ItemCount(ConfigTableType::Standards), 1);
}

TEST(ConfigEditorTest, PropertyRowsPerObjectClass)
{
    struct Case {
        ConfigTableType type;
        QStringList labels;
    };
    // Cables and antennas share these nine rows; antennas add three more after them.
    const QStringList cable = {"Short Name", "Long Name", "Manufacturer", "Device Name", "Type No.",
                               "Serial No.", "Calibration Date", "Fmin", "Fmax"};
    const Case cases[] = {
        {ConfigTableType::Cables, cable},
        {ConfigTableType::Antennas, cable + QStringList({"Property", "MNOL", "Channels"})},
        {ConfigTableType::Standards, {"Short Name", "Long Name"}},
        {ConfigTableType::ServiceTables, {"Short Name", "Long Name"}},
        {ConfigTableType::CellNameTables, {"Short Name", "Long Name"}},
        {ConfigTableType::Setups, {"Name", "Date", "Time"}},
    };
    for (const Case& c : cases) {
        auto item = CreateConfigItem(c.type);
        QStringList labels;
        for (const PropertyRow& row : PropertyRows(*item))
            labels << row.label;
        EXPECT_EQ(labels, c.labels) << int(c.type);
    }
    auto antenna = CreateConfigItem(ConfigTableType::Antennas);
    const auto rows = PropertyRows(*antenna);
    // Row indexes follow the lists above: 9 is Property, 10 is MNOL, 11 is Channels, and row 7,
    // Fmin, cannot be edited.
    EXPECT_EQ(rows[9].choices, QStringList({"E-Field", "H-Field", "Current"}));
    EXPECT_EQ(rows[10].unit, "dBm");
    EXPECT_EQ(rows[11].choices, QStringList({"1", "3"}));
    EXPECT_EQ(rows[7].cell, PropertyRow::Cell::ReadOnly);
}

TEST(ConfigEditorTest, RefusedPropertyEditKeepsTheOldValue)
{
    CConfigDoc config;
    config.AddItem(Antenna("First"));
    config.AddItem(Antenna("Second"));
    config.SetModified(false);
    // The rows hold pointers into the live antenna, so accepted edits are visible through
    // rows[i].value and refused ones leave it unchanged.
    auto rows = PropertyRows(*config.Item(ConfigTableType::Antennas, 1));

    // A long name equal to another antenna's is refused with a message instead of being renamed.
    PropertyEditResult result = ApplyPropertyEdit(config, ConfigTableType::Antennas, 1, rows[1], "First");
    EXPECT_FALSE(result.accepted);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_EQ(rows[1].value->ToText(), "Second");

    const QString mnol = rows[10].value->ToText();
    EXPECT_FALSE(ApplyPropertyEdit(config, ConfigTableType::Antennas, 1, rows[10], "loud").accepted);
    EXPECT_EQ(rows[10].value->ToText(), mnol);
    EXPECT_FALSE(ApplyPropertyEdit(config, ConfigTableType::Antennas, 1, rows[7], "1 MHz").accepted);
    // Three refusals (a duplicate name, a non-number for MNOL, a read-only Fmin) leave the
    // document unmodified.
    EXPECT_FALSE(config.IsModified());

    result = ApplyPropertyEdit(config, ConfigTableType::Antennas, 1, rows[1], "Third");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(config.Item(ConfigTableType::Antennas, 1)->UniqueName().ToText(), "Third");
    EXPECT_TRUE(config.IsModified());
    // MNOL takes the text "-20" as the number -20.
    EXPECT_TRUE(ApplyPropertyEdit(config, ConfigTableType::Antennas, 1, rows[10], "-20").accepted);
    EXPECT_EQ(static_cast<RealValue*>(rows[10].value)->Value(), -20.0f);
}

TEST(ConfigEditorTest, EntryGridFollowsTheAntennaViewingType)
{
    // Only viewing type 1 selects the gain view; 0, 2 and -1 do not.
    EXPECT_TRUE(IsGainView(1));
    for (int other : {0, 2, -1})
        EXPECT_FALSE(IsGainView(other)) << other;

    auto eField = Antenna("E", AntennaProperty::EField);
    eField->ImportEntries({"1 GHz", "30"});
    EXPECT_EQ(EntryGridColumns(*eField, 0, false), QStringList({"Frequency", "Electric Antenna Factor"}));
    EXPECT_EQ(EntryGridColumns(*eField, 0, true), QStringList({"Frequency", "Gain (Ref. To Isotropic)"}));
    // 20 log10(1e9) - 149.79 - 30 = 0.21
    EXPECT_EQ(EntryGridCell(*eField, 0, 0, 1, true), "0.21 dBi");
    // Without the gain view, the stored antenna factor is shown as entered, in dB(1/m).
    EXPECT_EQ(EntryGridCell(*eField, 0, 0, 1, false), "30.00 dB(1/m)");

    auto current = Antenna("I", AntennaProperty::Current);
    current->ImportEntries({"1 GHz", "30"});
    EXPECT_EQ(EntryGridColumns(*current, 0, true), QStringList({"Frequency", "Conversion Factor"}));
    // A current antenna shows its stored factor unchanged even in the gain view; only the heading
    // changes.
    EXPECT_EQ(EntryGridCell(*current, 0, 0, 1, true), "30.00 dB");

    auto cable = Cable("C");
    cable->ImportEntries({"1 MHz", "2.5"});
    EXPECT_EQ(EntryGridColumns(*cable, 0, true), QStringList({"Frequency", "Attenuation Factor"}));
    EXPECT_EQ(EntryGridCell(*cable, 0, 0, 1, false), "2.50 dB");
}

// A heading names no unit in brackets over cells that show their own unit
// ("935.2 MHz" under "Lower Frequency", not under "Lower Frequency [Hz]").
TEST(ConfigEditorTest, FrequencyColumnsShowTheirUnitInTheCells)
{
    ServiceTableItem services;
    // Three tokens make one service entry: lower frequency, upper frequency and name.
    ASSERT_EQ(services.ImportEntries({"935.2 MHz", "2.1 GHz", "GSM"}), 1);
    EXPECT_EQ(EntryGridColumns(services, 0, false), QStringList({"Lower Frequency", "Upper Frequency", "Service Name"}));
    EXPECT_EQ(EntryGridCell(services, 0, 0, 0, false), "935.2 MHz");
    EXPECT_EQ(EntryGridCell(services, 0, 0, 1, false), "2.1 GHz");
}

} // namespace
