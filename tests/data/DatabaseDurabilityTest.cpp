// What the database files look like after a write that fails half way (a
// full disk) and after a deletion whose index cannot be saved: whole
// sub-datasets only, and an index that names only files that are there.
#include "CaughtError.h"
#include "DatasetFixtures.h"
#include "FileSizeLimit.h"
#include "LockedPath.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetText.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;
namespace fx = zev::fixture;

namespace {

std::unique_ptr<CDatasetData> Spectrum(const QString& comment)
{
    const QString body = fx::Body(fx::Spec, 3, QStringLiteral("2,AV,OK,50,3,1,2,3").split(QLatin1Char(',')));
    return ParseDatasetBody(body, 3, &comment);
}

std::unique_ptr<CDatasetHeader> HeaderOf(const CDatasetData& content)
{
    auto header = std::make_unique<CDatasetHeader>();
    EXPECT_TRUE(ParseHeaderLine(*header, QStringLiteral("1,SPEC,C_ALL,12.03.07,10:20:30,") + content.Comment(), true));
    return header;
}

std::optional<int> MessageOf(const std::function<void()>& action)
{
    return CaughtError<CDatasetArchiveException>(action, &CDatasetArchiveException::MessageNumber);
}

qint64 SizeOf(const QString& path)
{
    return QFileInfo(path).size();
}

// How many sub-datasets the database already holds when the disk fills up
// half way through the next one.
struct FullDiskCase {
    const char* name;
    int storedBefore;
};

void PrintTo(const FullDiskCase& c, std::ostream* os)
{
    *os << c.name;
}

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, AWriteThatFailsHalfWayLeavesOnlyWholeSubDatasets)
{
    QTemporaryDir dir;
    Database db;
    db.CreateDatabase(dir.filePath(QStringLiteral("s.zvd")));
    const auto first = Spectrum(QStringLiteral("sub 0"));
    // The size of one sub-dataset, learned from a database of its own.
    qint64 subSize = 0;
    {
        Database scratch;
        subSize = SizeOf(scratch.AddDataset(QStringLiteral("X"), HeaderOf(*first), *first).filePath);
        ASSERT_GT(subSize, 8);
    }
    DatasetNode* node = nullptr;
    for (int i = 0; i < GetParam().storedBefore; ++i) {
        const auto sub = Spectrum(QStringLiteral("sub %1").arg(i));
        if (node == nullptr)
            node = &db.AddDataset(QStringLiteral("A"), HeaderOf(*sub), *sub);
        else
            db.AppendSubDataset(*node, *sub);
    }
    const qint64 before = node != nullptr ? SizeOf(node->filePath) : 0;
    const auto next = Spectrum(QStringLiteral("the one that does not fit"));
    {
        FileSizeLimit full(rlim_t(before + subSize / 2));
        ASSERT_TRUE(full.Ok());
        const auto message = MessageOf([&] {
            if (node == nullptr)
                db.AddDataset(QStringLiteral("A"), HeaderOf(*next), *next);
            else
                db.AppendSubDataset(*node, *next);
        });
        EXPECT_EQ(message, dbmsg::WriteDataset);
    }
    if (node == nullptr) {
        // Nothing half written stays in the data directory under any name.
        EXPECT_EQ(db.Tree().DatasetCount(), 0);
        EXPECT_EQ(QDir(db.DataDirectory()).entryList(QDir::Files), QStringList());
        return;
    }
    EXPECT_EQ(SizeOf(node->filePath), before);
    for (int i = 0; i < GetParam().storedBefore; ++i)
        EXPECT_EQ(db.ReadSubDataset(*node, i)->Comment(), QStringLiteral("sub %1").arg(i));
    // With room again the next sub-dataset lines up behind the others.
    db.AppendSubDataset(*node, *next);
    EXPECT_EQ(db.ReadSubDataset(*node, GetParam().storedBefore)->Comment(), next->Comment());
}

INSTANTIATE_TEST_SUITE_P(Cases, FullDisk,
                         ::testing::Values(FullDiskCase{"FirstSubDataset", 0}, FullDiskCase{"FourthSubDataset", 3}),
                         [](const ::testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

TEST(DatabaseDeletion, AnIndexThatCannotBeSavedKeepsTheFilesAndTheTree)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("db"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString index = folder + QStringLiteral("/s.zvd");
    Database db;
    db.CreateDatabase(index);
    const auto a = Spectrum(QStringLiteral("a"));
    const auto b = Spectrum(QStringLiteral("b"));
    const auto c = Spectrum(QStringLiteral("c"));
    DatasetNode& first = db.AddDataset(QStringLiteral("A"), HeaderOf(*a), *a);
    DatasetNode& second = db.AddDataset(QStringLiteral("B"), HeaderOf(*b), *b);
    DatasetNode& third = db.AddDataset(QStringLiteral("B"), HeaderOf(*c), *c);
    db.SaveIndex();
    const QStringList paths{first.filePath, second.filePath, third.filePath};
    first.selected = true;
    second.selected = true;
    {
        LockedPath locked(folder);
        ASSERT_TRUE(locked.Ok()) << "cannot make the index folder read-only";
        EXPECT_TRUE(MessageOf([&] { db.DeleteDatasets(); }).has_value());
    }
    // Nothing went: the files, the devices and datasets in their order.
    for (const QString& path : paths)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    ASSERT_EQ(db.Tree().Devices().size(), 2u);
    EXPECT_EQ(db.Tree().Devices()[0]->device.SerialNumber(), QStringLiteral("A"));
    QStringList order;
    for (DatasetNode* node : db.AllDatasets())
        order << node->filePath;
    EXPECT_EQ(order, paths);
    Database reopened;
    reopened.OpenDatabase(index);
    for (DatasetNode* node : reopened.AllDatasets())
        EXPECT_NO_THROW(reopened.ReadSubDataset(*node, 0));
    EXPECT_EQ(reopened.Tree().DatasetCount(), 3);

    // Saved, the deletion goes through.
    EXPECT_TRUE(db.DeleteDatasets());
    EXPECT_FALSE(QFileInfo::exists(paths[1]));
    Database after;
    after.OpenDatabase(index);
    ASSERT_EQ(after.Tree().DatasetCount(), 1);
    EXPECT_EQ(after.ReadSubDataset(*after.AllDatasets()[0], 0)->Comment(), QStringLiteral("c"));
}

} // namespace
