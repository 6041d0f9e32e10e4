// Files written for the user get the permissions of any new file of the
// user (0666 less the umask), however they are made: written in place, or
// written beside as a private temporary file and renamed.
#include "ExchangeFixtures.h"

#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetTypes.h"
#include "data/exchange/DatasetExporter.h"
#include "data/exchange/DatasetImport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace zev::test {
namespace {

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

// Sets the umask for the life of the object.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};

struct WriteCase {
    const char* name;
    // Writes into the directory, from the source database; returns the
    // files written for the user.
    std::function<QStringList(Database& source, const QString& directory)> write;
};

QStringList ExportFile(Database& source, const QString& path, bool sheet)
{
    FixedAnswerPrompt prompt(PromptAnswer::Yes);
    DatasetExporter exporter(ExportOptions{sheet, ",", ".", "", "", false}, source, prompt);
    EXPECT_TRUE(sheet ? exporter.ExportSheet(path) : exporter.ExportText(path)) << exporter.ErrorText().toStdString();
    return {path};
}

// The dataset files of a database that took an import over from staging,
// as the import wizards and the command line do.
QStringList ImportedDatasetFiles(Database& source, const QString& directory)
{
    const QString csv = directory + "/datasets.csv";
    ExportFile(source, csv, false);
    Database target;
    target.CreateDatabase(directory + "/target.zvd");
    const auto staging = target.NewStaging();
    const ImportResult result = ImportTextFiles(*staging, {csv}, ExchangeFormat{});
    EXPECT_TRUE(result.success) << result.errorText.toStdString();
    target.AdoptStaged(*staging);
    QStringList files;
    for (const DatasetNode* node : target.AllDatasets())
        files << node->filePath;
    EXPECT_FALSE(files.isEmpty());
    return files;
}

const WriteCase kWrites[] = {
    {"SpreadsheetExport", [](Database& s, const QString& d) { return ExportFile(s, d + "/out.xlsx", true); }},
    {"TextExport", [](Database& s, const QString& d) { return ExportFile(s, d + "/out.csv", false); }},
    {"ZipExport",
     [](Database& s, const QString& d) {
         ExportZip(s, d + "/out.zip", true);
         return QStringList{d + "/out.zip"};
     }},
    {"ImportedDatasetFiles", ImportedDatasetFiles},
};

class FilePermissionsTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FilePermissionsTest, NewFilesFollowTheUmask)
{
    for (const mode_t mask : {mode_t(022), mode_t(027)}) {
        QTemporaryDir dir;
        Database source;
        source.CreateDatabase(dir.filePath("source.zvd"));
        AddSample(source, "A-0042", TypeSpec);
        const QString out = dir.filePath("out");
        ASSERT_TRUE(QDir().mkpath(out));
        const ScopedUmask umask(mask);
        for (const QString& file : GetParam().write(source, out))
            EXPECT_EQ(ModeOf(file), 0666 & ~mask) << file.toStdString() << " under umask 0" << std::oct << mask;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FilePermissionsTest, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zev::test
