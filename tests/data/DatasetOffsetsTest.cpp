// Sub-datasets read in any order, from a file that changes between reads:
// the starts learned from one state of a file never serve another.
#include "DatasetFixtures.h"

#include "data/DatasetArchiveException.h"
#include "data/DatasetFile.h"
#include "data/DatasetOffsets.h"
#include "data/DatasetText.h"
#include "data/SpecData.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

namespace fx = fixture;

// A spectrum of `count` values counting up from `first`, so every
// sub-dataset has its own size and its own values.
std::unique_ptr<CDatasetData> Spectrum(int count, int first)
{
    QStringList data{QStringLiteral("2"), QStringLiteral("AV"), QStringLiteral("OK"), QStringLiteral("50"),
                     QString::number(count)};
    for (int i = 0; i < count; ++i)
        data << QString::number(first + i);
    return ParseDatasetBody(fx::Body(fx::Spec, 3, data), 3);
}

std::vector<float> ValuesOf(const QString& path, int index)
{
    const auto content = ReadContentFromFile(path, fx::Spec, index);
    return static_cast<const CSpecData&>(*content).Values();
}

int CodeOf(const QString& path, int index)
{
    try {
        ReadContentFromFile(path, fx::Spec, index);
    } catch (const CDatasetArchiveException& error) {
        return error.MessageNumber();
    }
    return 0;
}

class DatasetOffsetsTest : public ::testing::Test {
protected:
    void SetUp() override { DatasetOffsetTable::Shared().Clear(); }

    // Writes a file of spectra with these value counts (values start at
    // 100 * position + `base`).
    void WriteFile(const std::vector<int>& counts, int base)
    {
        QFile::remove(m_path);
        for (std::size_t i = 0; i < counts.size(); ++i)
            AppendContentToFile(m_path, *Spectrum(counts[i], int(i) * 100 + base));
    }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("D0001.dat"));
};

TEST_F(DatasetOffsetsTest, AnyOrderOfReadsGivesEachSubDatasetItsOwnValues)
{
    WriteFile({3, 40, 1, 7, 2}, 0);
    for (int index : {3, 1, 4, 0, 2, 4, 3}) {
        const std::vector<float> values = ValuesOf(m_path, index);
        const std::vector<int> counts{3, 40, 1, 7, 2};
        ASSERT_EQ(values.size(), std::size_t(counts[std::size_t(index)])) << "sub-dataset " << index;
        EXPECT_EQ(values.front(), float(index * 100)) << "sub-dataset " << index;
        EXPECT_EQ(values.back(), float(index * 100 + counts[std::size_t(index)] - 1)) << "sub-dataset " << index;
    }
    EXPECT_EQ(CodeOf(m_path, 5), 153);
    EXPECT_EQ(ValuesOf(m_path, 2).size(), 1u); // a refused index leaves the others readable
}

TEST_F(DatasetOffsetsTest, AChangedFileIsReadAfreshNotAtTheOldStarts)
{
    WriteFile({2, 30, 4}, 0);
    ASSERT_EQ(ValuesOf(m_path, 2).size(), 4u);
    // Rewritten with other sizes: the old start of sub-dataset 2 now lies
    // inside the second content.
    WriteFile({25, 2, 6, 3}, 1000);
    EXPECT_EQ(ValuesOf(m_path, 2).front(), 1200.0f);
    EXPECT_EQ(ValuesOf(m_path, 3).size(), 3u);
    // An appended record is found after the ones already learned.
    AppendContentToFile(m_path, *Spectrum(5, 7000));
    EXPECT_EQ(ValuesOf(m_path, 4).front(), 7000.0f);
    EXPECT_EQ(ValuesOf(m_path, 1).front(), 1100.0f);
}

TEST_F(DatasetOffsetsTest, ACutOffTailRefusesOnlyTheSubDatasetsItHolds)
{
    WriteFile({3, 5, 8}, 0);
    QFile file(m_path);
    ASSERT_TRUE(file.resize(file.size() - 6));
    EXPECT_EQ(CodeOf(m_path, 2), 153);
    EXPECT_EQ(ValuesOf(m_path, 1).size(), 5u);
    EXPECT_EQ(ValuesOf(m_path, 0).size(), 3u);
    EXPECT_EQ(CodeOf(m_path, 2), 153);
    ASSERT_TRUE(QFile::remove(m_path));
    EXPECT_EQ(CodeOf(m_path, 0), 152);
}

} // namespace
} // namespace zev
