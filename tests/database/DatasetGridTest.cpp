// The database bar: its rows, the device selection and the dataset grid.
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"

#include "data/DatasetFileName.h"
#include "database/DatabaseBarRows.h"
#include "database/DatasetGridModel.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;
namespace fx = zev::fixture;

namespace {

// Collects the display text of one column from top to bottom.
QStringList Column(const DatasetGridModel& grid, int column)
{
    QStringList cells;
    for (int row = 0; row < grid.rowCount(); ++row)
        cells << grid.data(grid.index(row, column)).toString();
    return cells;
}

TEST(DatasetGridTest, ListsTheSelectedDevicesInSelectionOrderWithTheEightColumns)
{
    Database db;
    // Dates are given as day.month.two-digit year and are shown below as month/day/four-digit
    // year, for example 14.03.07 becomes 03/14/2007.
    DatasetNode& spec = AddDataset(db, QStringLiteral("A-1"), fx::Spec, "12.03.07", "10:20:30", "first");
    AppendSub(db, spec, 10);
    // Together with its first sub-dataset, the spec now holds three, which the Num column reports.
    AppendSub(db, spec, 20);
    AddDataset(db, QStringLiteral("A-1"), fx::List, "13.03.07", "08:00:00", "list");
    AddDataset(db, QStringLiteral("B-2"), fx::Val, "14.03.07", "09:30:00", "val");
    // C-3 is not in the selection, so its dataset gets no row.
    AddDataset(db, QStringLiteral("C-3"), fx::Spec);
    DeviceSelection selection;
    // The selection order B-2 then A-1 sets the row order. A-1's two datasets follow in the order
    // they were added.
    selection.Set({QStringLiteral("B-2"), QStringLiteral("A-1")});
    DatasetGridModel grid;

    grid.Rebuild(db.Tree(), selection);

    ASSERT_EQ(grid.columnCount(), 8);
    QStringList titles;
    for (int column = 0; column < 8; ++column)
        titles << grid.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"Index", "Sub", "Num", "Device", "Type", "Store", "Date/Time", "Comment"}));
    // Index is the running row number, starting at 1.
    EXPECT_EQ(Column(grid, DatasetGridModel::Index), (QStringList{"1", "2", "3"}));
    // Sub shows the chosen sub-dataset counting from 1; the stored value starts at 0.
    EXPECT_EQ(Column(grid, DatasetGridModel::Sub), (QStringList{"1", "1", "1"}));
    // Three sub-datasets; a LIST dataset's three records; a single VAL.
    EXPECT_EQ(Column(grid, DatasetGridModel::Num), (QStringList{"1", "3", "3"}));
    EXPECT_EQ(Column(grid, DatasetGridModel::Device), (QStringList{"B-2", "A-1", "A-1"}));
    EXPECT_EQ(Column(grid, DatasetGridModel::Type), (QStringList{"VAL", "SPEC", "LIST"}));
    EXPECT_EQ(Column(grid, DatasetGridModel::Store), (QStringList{"C_ALL", "C_ALL", "C_ALL"}));
    EXPECT_EQ(Column(grid, DatasetGridModel::DateTime),
              (QStringList{"03/14/2007 09:30:00", "03/12/2007 10:20:30", "03/13/2007 08:00:00"}));
    EXPECT_EQ(Column(grid, DatasetGridModel::Comment), (QStringList{"val", "first", "list"}));
    // Row 1, the second row, is the A-1 spec dataset.
    EXPECT_EQ(grid.DatasetAt(1), &spec);

    // An empty selection leaves the grid with no rows.
    selection.Set({});
    grid.Rebuild(db.Tree(), selection);
    EXPECT_EQ(grid.rowCount(), 0);
}

TEST(DatasetGridTest, DateTimeSortsByDateAndTimeNotByText)
{
    Database db;
    AddDataset(db, QStringLiteral("A"), fx::Spec, "05.01.08", "12:00:00", "january 5");
    AddDataset(db, QStringLiteral("A"), fx::Spec, "20.12.07", "23:59:59", "december 20");
    AddDataset(db, QStringLiteral("A"), fx::Spec, "05.01.08", "09:00:00", "january 5 early");
    AddDataset(db, QStringLiteral("A"), fx::Spec, "10.01.08", "00:00:01", "january 10");
    DeviceSelection selection;
    selection.Set({QStringLiteral("A")});
    DatasetGridModel grid;
    grid.Rebuild(db.Tree(), selection);

    // Sorted as text, 20.12.07 would come after 05.01.08 and 10.01.08. Sorted by date and time,
    // December 2007 comes first, and 09:00 comes before 12:00 on 5 January.
    grid.sort(DatasetGridModel::DateTime, Qt::AscendingOrder);
    EXPECT_EQ(Column(grid, DatasetGridModel::Comment),
              (QStringList{"december 20", "january 5 early", "january 5", "january 10"}));
    // The index stays the running row number.
    EXPECT_EQ(Column(grid, DatasetGridModel::Index), (QStringList{"1", "2", "3", "4"}));

    // Descending order reverses the full date-and-time order, not the text order.
    grid.sort(DatasetGridModel::DateTime, Qt::DescendingOrder);
    EXPECT_EQ(Column(grid, DatasetGridModel::Comment),
              (QStringList{"january 10", "january 5", "january 5 early", "december 20"}));
}

TEST(DatasetGridTest, SubAcceptsOneToTheSubDatasetCount)
{
    Database db;
    DatasetNode& spec = AddDataset(db, QStringLiteral("A"), fx::Spec);
    AppendSub(db, spec, 10);
    AppendSub(db, spec, 20);
    AddDataset(db, QStringLiteral("A"), fx::Val);
    DeviceSelection selection;
    selection.Set({QStringLiteral("A")});
    DatasetGridModel grid;
    grid.Rebuild(db.Tree(), selection);
    // Records each subChanged emission together with its arguments.
    QSignalSpy changed(&grid, &DatasetGridModel::subChanged);
    // Row 0 is the spec dataset with three sub-datasets.
    const QModelIndex sub = grid.index(0, DatasetGridModel::Sub);

    // 0 is below the range and 4 is above the count of 3. Both are refused and no signal is
    // emitted.
    EXPECT_FALSE(grid.setData(sub, 0));
    EXPECT_FALSE(grid.setData(sub, 4));
    EXPECT_EQ(changed.count(), 0);
    // 3 is accepted. The signal carries row 0, and SubAt stores 2, the shown value minus one.
    EXPECT_TRUE(grid.setData(sub, 3));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(grid.SubAt(0), 2);
    EXPECT_EQ(grid.data(sub).toString(), QStringLiteral("3"));
    EXPECT_TRUE(grid.flags(sub) & Qt::ItemIsEditable);
    // A single sub-dataset has nothing to choose.
    EXPECT_FALSE(grid.flags(grid.index(1, DatasetGridModel::Sub)) & Qt::ItemIsEditable);
    // Index, Num and Comment are never editable.
    for (int column : {DatasetGridModel::Index, DatasetGridModel::Num, DatasetGridModel::Comment})
        EXPECT_FALSE(grid.flags(grid.index(0, column)) & Qt::ItemIsEditable) << column;
}

TEST(DatasetGridTest, ARebuildKeepsTheChosenSubDatasets)
{
    Database db;
    DatasetNode& spec = AddDataset(db, QStringLiteral("A"), fx::Spec);
    AppendSub(db, spec, 10);
    AppendSub(db, spec, 20);
    DeviceSelection selection;
    selection.Set({QStringLiteral("A")});
    DatasetGridModel grid;
    grid.Rebuild(db.Tree(), selection);
    // The last of the three sub-datasets is chosen before the rebuild.
    ASSERT_TRUE(grid.setData(grid.index(0, DatasetGridModel::Sub), 3));

    // Another dataset arrives: the grid is listed anew.
    AddDataset(db, QStringLiteral("A"), fx::Val);
    grid.Rebuild(db.Tree(), selection);

    ASSERT_EQ(grid.rowCount(), 2);
    // The choice follows the dataset node that RowOf locates, whatever row it lands on after the
    // rebuild.
    EXPECT_EQ(grid.SubAt(grid.RowOf(&spec)), 2);
    EXPECT_EQ(grid.index(grid.RowOf(&spec), DatasetGridModel::Sub).data().toString(), QStringLiteral("3"));
    // In a two-row grid the other row is 1 minus the spec's row, and the new VAL dataset starts at
    // sub-dataset 0.
    EXPECT_EQ(grid.SubAt(1 - grid.RowOf(&spec)), 0);
}

// ---- rows above the grid --------------------------------------------------------

TEST(DatabaseBarRowsTest, ByteSizes)
{
    // Below 1024 the value is shown in Bytes. From 1024 up it is divided by powers of 1024 and
    // shown with one decimal: 1536 is 1.5 KB, 10485760 is 10·1024² (10.0 MB), and 5368709120 is
    // 5·1024³ (5.0 GB).
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 Bytes"},     {1023, "1023 Bytes"},         {1024, "1.0 KB"},
        {1536, "1.5 KB"},   {10485760, "10.0 MB"},        {5368709120LL, "5.0 GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FormatByteSize(bytes), QLatin1String(text)) << bytes;
}

TEST(DatabaseBarRowsTest, TemporaryPersistentAndReadOnlyRows)
{
    DocFixture f;
    // The third argument set to false turns devicesEnabled off even when devices exist, as checked
    // further down.
    DatabaseBarRows rows = MakeDatabaseBarRows(f.doc, f.doc.Devices(), true);
    EXPECT_EQ(rows.items[DatabaseBarRows::Location].label, QStringLiteral("Location"));
    // A temporary database shows In Memory, no file name, 0 Bytes and no remaining-space value.
    EXPECT_EQ(rows.items[DatabaseBarRows::Location].value, QStringLiteral("In Memory"));
    EXPECT_EQ(rows.items[DatabaseBarRows::File].value, QString());
    EXPECT_EQ(rows.items[DatabaseBarRows::Size].value, QStringLiteral("0 Bytes"));
    EXPECT_EQ(rows.items[DatabaseBarRows::RemainingSpace].value, QString());
    EXPECT_FALSE(rows.devicesEnabled); // an empty database has no devices to pick

    const QString path = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1"), QStringLiteral("B-2")});
    ASSERT_TRUE(f.doc.OpenPath(path));
    // The expected Size is the formatted total of the .dat files alone.
    qint64 onDisk = 0;
    for (const QFileInfo& file : QDir(DataDirectoryOf(path)).entryInfoList({QStringLiteral("*.dat")}, QDir::Files))
        onDisk += file.size();
    ASSERT_GT(onDisk, 0);
    rows = MakeDatabaseBarRows(f.doc, f.doc.Devices(), true);
    // Location is the index's folder written with native separators.
    EXPECT_EQ(rows.items[DatabaseBarRows::Location].value, QDir::toNativeSeparators(f.dir.path()));
    // File is the index's base name without .zvd.
    EXPECT_EQ(rows.items[DatabaseBarRows::File].value, QStringLiteral("survey"));
    EXPECT_EQ(rows.items[DatabaseBarRows::Size].value, FormatByteSize(onDisk));
    EXPECT_FALSE(rows.items[DatabaseBarRows::RemainingSpace].value.isEmpty());
    EXPECT_EQ(rows.items[DatabaseBarRows::Devices].label, QStringLiteral("Devices"));
    // The selected serials are joined with ';'.
    EXPECT_EQ(rows.items[DatabaseBarRows::Devices].value, QStringLiteral("A-1;B-2"));
    EXPECT_TRUE(rows.devicesEnabled);
    EXPECT_FALSE(MakeDatabaseBarRows(f.doc, f.doc.Devices(), false).devicesEnabled);

    // Owner-only read permission makes the reopened database read-only.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    ASSERT_TRUE(f.doc.OpenPath(path));
    rows = MakeDatabaseBarRows(f.doc, f.doc.Devices(), true);
    EXPECT_EQ(rows.items[DatabaseBarRows::File].value, QStringLiteral("survey (read only)"));
}

// ---- the device selection ---------------------------------------------------------

TEST(DeviceSelectionTest, SelectDevicesDialogButtons)
{
    Database db;
    for (const char* serial : {"A", "B", "C"})
        AddDataset(db, QLatin1String(serial), fx::Spec);
    DeviceSelection selection;
    selection.Set({QStringLiteral("A")});
    // The check list starts with its checks matching the current selection, so only A is checked.
    DeviceCheckList list(db.Tree(), selection);
    const auto checked = [&list] {
        QStringList serials;
        for (const auto& item : list.Items())
            if (item.checked)
                serials << item.serial;
        return serials;
    };
    EXPECT_EQ(checked(), QStringList{QStringLiteral("A")});

    list.SelectAll();
    EXPECT_EQ(checked(), (QStringList{"A", "B", "C"}));
    list.ClearAll();
    EXPECT_EQ(checked(), QStringList{});
    // After ClearAll, only B (item 1) is checked, so Invert leaves A and C checked.
    list.SetChecked(1, true);
    list.Invert();
    EXPECT_EQ(checked(), (QStringList{"A", "C"}));
    EXPECT_EQ(selection.Text(), QStringLiteral("A")); // nothing changes before OK
    // Apply is the only call that writes the checks into the selection.
    list.Apply(selection);
    EXPECT_EQ(selection.Text(), QStringLiteral("A;C"));
}

TEST(DeviceSelectionTest, FollowsTheTreeKeepingTheUsersChoice)
{
    Database db;
    AddDataset(db, QStringLiteral("A"), fx::Spec);
    AddDataset(db, QStringLiteral("B"), fx::Spec);
    DeviceSelection selection;
    // Following the tree from an empty selection takes every device in it.
    selection.Follow(db.Tree());
    EXPECT_EQ(selection.Serials(), (QStringList{"A", "B"}));

    selection.Set({QStringLiteral("B")}); // the user left A out
    AddDataset(db, QStringLiteral("C"), fx::Spec);
    // Follow adds the new device C but does not bring back A, which the user left out.
    selection.Follow(db.Tree());
    EXPECT_EQ(selection.Serials(), (QStringList{"B", "C"}));

    // Every dataset is deselected, then only B's single dataset is marked. DeleteDatasets removes
    // it, B disappears from the tree, and Follow drops B from the selection.
    db.SelectAll(false);
    for (DatasetNode* node : db.AllDatasets())
        node->selected = node == db.Tree().FindDevice(QStringLiteral("B"))->datasets.front().get();
    db.DeleteDatasets();
    selection.Follow(db.Tree());
    EXPECT_EQ(selection.Serials(), QStringList{QStringLiteral("C")});
}

} // namespace
