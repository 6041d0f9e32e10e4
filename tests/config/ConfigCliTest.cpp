// End-to-end runs of "zevpc-cli config ...".
#include "CliRun.h"
#include "LegacyArchiveWriter.h"

#include "config/ConfigDocument.h"
#include "config/SetupItem.h"
#include "config/StandardItem.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;
using zev::test::CliResult;
using zev::test::RunCli;

namespace {

// ASSERT_TRUE only works in a function returning void, so this helper returns nothing; when the
// open fails, the fatal failure is recorded and the write is skipped, but the calling test keeps
// running.
void Write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A file that cannot be opened reads as an empty array rather than failing, so callers compare
// contents without a separate open check.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The show test below searches the printed text for values set here (the calibration point, the
// standard's long name, the setup data), so a change here needs the same change in those expected
// strings.
test::LegacyFile SmallLegacyFile()
{
    test::LegacyFile file;
    test::LegacySensor sensor;
    sensor.receiver.shortName = QStringLiteral("Ant1");
    sensor.receiver.longName = QStringLiteral("Old Antenna");
    sensor.receiver.calibrationDate = {0, 40171.5};
    sensor.receiver.points = {{1e6, 10.0}, {2e6, 11.0}};
    file.antennas.push_back(sensor);
    // The standard's long name is printed with a "USR " prefix, which the show test expects.
    file.standards.push_back({QStringLiteral("ICN"), QStringLiteral("ICNIRP"), {{1e6, 87.0, 0.0}}, {{1e6, 0.2, 0.0}}});
    // The setup's date value differs from the antenna's calibration date only after the decimal
    // point, and both appear as the same date text in the checks below.
    file.setups.push_back({QStringLiteral("Survey"), {0, 40171.0}, {0, 0.75}, QStringLiteral("DATA")});
    return file;
}

} // namespace

// Chains three commands on one file: show prints the legacy file, convert writes it in the current
// format, and show --json followed by from-json must rebuild a file byte-for-byte equal to the
// converted one.
TEST(ConfigCli, ShowsConvertsAndRebuildsALegacyFile)
{
    QTemporaryDir dir;
    const QString legacy = dir.filePath(QStringLiteral("old.zvl"));
    Write(legacy, test::BuildLegacyFile(SmallLegacyFile()));

    const CliResult shown = RunCli({QStringLiteral("config"), QStringLiteral("show"), legacy});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Version: 92FD7A03")));
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Long Name: USR ICNIRP")));
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Calibration Date: 24.12.09")));
    EXPECT_TRUE(shown.out.contains(QStringLiteral("      2e+06, 11")));
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Setup Data: DATA")));

    const QString converted = dir.filePath(QStringLiteral("new.zvc"));
    const CliResult convert = RunCli({QStringLiteral("config"), QStringLiteral("convert"), legacy, converted});
    ASSERT_EQ(convert.exitCode, 0) << convert.err.toStdString();
    CConfigDoc doc;
    doc.Load(converted);
    // A converted legacy file loads with the current format version.
    EXPECT_EQ(doc.Version(), CAbstractConfigDoc::kCurrentVersion);
    // The setup's formatted text is its name, date and time joined by commas, then a carriage
    // return and the setup data.
    EXPECT_EQ(doc.Item(ConfigTableType::Setups, 0)->FormatText(), QStringLiteral("Survey,24.12.09,18:00:00\rDATA"));

    const CliResult json = RunCli({QStringLiteral("config"), QStringLiteral("show"), converted, QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0);
    const QString jsonPath = dir.filePath(QStringLiteral("doc.json"));
    Write(jsonPath, json.out.toUtf8());
    const QString rebuilt = dir.filePath(QStringLiteral("rebuilt.zvc"));
    const CliResult fromJson = RunCli({QStringLiteral("config"), QStringLiteral("from-json"), jsonPath, rebuilt});
    ASSERT_EQ(fromJson.exitCode, 0) << fromJson.err.toStdString();
    EXPECT_EQ(Read(rebuilt), Read(converted));
}

// Each kind of bad input exits with code 1 and leaves its message on standard error; a command
// missing its file argument exits with 2 instead.
TEST(ConfigCli, BadFilesAndLimits)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.zvc"));
    // Eleven bytes in all: the four-byte version word followed by seven bytes of text.
    Write(bad, QByteArray("\x04\x7A\xFD\x92garbage", 11));
    const CliResult shown = RunCli({QStringLiteral("config"), QStringLiteral("show"), bad});
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_EQ(shown.err.trimmed(), QStringLiteral("Unexpected file format."));

    CLibraryDoc library;
    // A library accepts 21 standards, but the configuration's table limit of 20 makes the
    // conversion refuse them, and no output file is written.
    for (int i = 0; i < 21; ++i)
        library.AddItem(std::make_unique<StandardItem>());
    const QString big = dir.filePath(QStringLiteral("big.zvl"));
    library.Save(big);
    const CliResult convert =
        RunCli({QStringLiteral("config"), QStringLiteral("convert"), big, dir.filePath(QStringLiteral("big.zvc"))});
    EXPECT_EQ(convert.exitCode, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("big.zvc"))));

    const QString json = dir.filePath(QStringLiteral("bad.json"));
    // An antenna whose fields array is empty is refused; the message only has to start with the
    // format text, so more detail may follow.
    Write(json, QByteArray("{\"tables\": {\"antennas\": [{\"fields\": []}]}}"));
    const CliResult fromJson =
        RunCli({QStringLiteral("config"), QStringLiteral("from-json"), json, dir.filePath(QStringLiteral("x.zvl"))});
    EXPECT_EQ(fromJson.exitCode, 1);
    EXPECT_TRUE(fromJson.err.startsWith(QStringLiteral("Unexpected file format.")));
    EXPECT_EQ(RunCli({QStringLiteral("config"), QStringLiteral("show")}).exitCode, 2);
}

// The port path names nothing that exists, so getting the format message rather than a port error
// shows the file is checked and refused before the port is used.
TEST(ConfigCli, PushOfADamagedFileIsRefusedBeforeAnyConnection)
{
    QTemporaryDir dir;
    CConfigDoc doc;
    doc.AddItem(std::make_unique<StandardItem>());
    const QByteArray good = doc.SaveToBytes();
    QByteArray changedByte = good;
    // Flipping a single bit is enough for a configuration to be refused, as the document test
    // checks for every byte position.
    changedByte[10] = char(changedByte[10] ^ 0x01);
    const QByteArray legacy = test::BuildLegacyFile(SmallLegacyFile());
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"garbage after the version word", QByteArray("\x04\x7A\xFD\x92garbage", 11)},
        {"one byte changed", changedByte},
        {"cut short", good.left(good.size() / 2)},
        {"old file cut short", legacy.left(legacy.size() - 20)},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("damaged.zvc"));
        QFile::remove(path);
        Write(path, c.data);
        const CliResult push = RunCli({QStringLiteral("device"), QStringLiteral("config-push"), path,
                                       QStringLiteral("--yes"), QStringLiteral("--port"),
                                       dir.filePath(QStringLiteral("no-such-port"))});
        EXPECT_EQ(push.exitCode, 1) << c.what;
        EXPECT_EQ(push.err.trimmed(), QStringLiteral("Unexpected file format.")) << c.what;
    }
}
