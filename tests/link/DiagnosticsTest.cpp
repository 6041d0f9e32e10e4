/*
 * Checks that a diagnostics answer becomes a labelled table and a default file name, and that the
 * table saves as text. It also checks that a one-off diagnostics query to the virtual instrument
 * releases the link, and that old firmware is refused. ParseDiagnostics fills the rows and the
 * name from the answer, the device info and a timestamp. SaveDiagnostics writes those rows with
 * the given separator.
 */
#include "SessionFixture.h"

#include "link/Diagnostics.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace zev;
using namespace zev::test;

namespace {

// Twenty comma-separated fields; dropping the last two characters, ",0", leaves nineteen.
const QString kAnswer = "0000,0004,0000,0000,OK,ZEVDISK,ready,ready,0000,0000,RS232,230400,115200,B1.2,RF2.0.1,0,7.4,36.5,31.2,0";

// The second and fourth fields, A and B, go into the default file name, and the stored id shows as
// row 2.
DeviceInfo Info()
{
    DeviceInfo info;
    info.ParseDeviceInfo("ZEV,A,x,B,y,15.03.26,V1.5.7");
    info.StoreDeviceId("ID-1");
    return info;
}

} // namespace

TEST(Diagnostics, BuildsTheTableAndTheDefaultFileName)
{
    QList<DiagnosticsRow> rows;
    QString name;
    ASSERT_TRUE(ParseDiagnostics(kAnswer, Info(), QDateTime(QDate(2026, 12, 13), QTime(2, 15, 9)), rows, name));
    // Instrument, serial, then the timestamp as month, day, two-digit year and hours, minutes,
    // seconds: 13 December 2026 02:15:09 gives 121326_021509.
    EXPECT_EQ(name, "A_B_121326_021509");
    ASSERT_EQ(rows.size(), 26);
    const std::pair<int, QString> expected[] = {
        {0, "A"}, {2, "ID-1"}, {3, "ZEV-FW V1.5.7"}, {6, "OK"}, {7, "0004 (H)"}, {8, "OK / 0000 (H)"},
        {9, "OK"}, {22, "7.4 V"}, {23, QString::fromUtf8("36.5 °C")},
    };
    for (const auto& [row, value] : expected)
        EXPECT_EQ(rows[row].value, value) << row;
    EXPECT_TRUE(rows[5].label.isEmpty());
    EXPECT_EQ(rows[6].label, "RSP");

    // The answer carries at least 20 fields; 19 are too few.
    EXPECT_FALSE(ParseDiagnostics(kAnswer.chopped(2), Info(), QDateTime::currentDateTime(), rows, name));
}

TEST(Diagnostics, InstrumentTextsInTheDefaultFileNameStayOneName)
{
    DeviceInfo info;
    // The slash and colon in the instrument texts become underscores in the file name, while the
    // dots stay.
    info.ParseDeviceInfo("ZEV,ZEV/3,x,../../etc:1,y,15.03.26,V1.5.7");
    QList<DiagnosticsRow> rows;
    QString name;
    ASSERT_TRUE(ParseDiagnostics(kAnswer, info, QDateTime(QDate(2026, 12, 13), QTime(2, 15, 9)), rows, name));
    EXPECT_EQ(name, "ZEV_3_.._.._etc_1_121326_021509");
    EXPECT_EQ(rows[1].value, "../../etc:1"); // the table shows the serial as it is
}

TEST(Diagnostics, SavesEightBitTextWithCrLfAndTheListSeparator)
{
    QList<DiagnosticsRow> rows;
    QString name;
    ASSERT_TRUE(ParseDiagnostics(kAnswer, Info(), QDateTime::currentDateTime(), rows, name));
    QTemporaryDir dir;
    const QString path = dir.filePath("diag.txt");
    QString error;
    ASSERT_TRUE(SaveDiagnostics(path, rows, ";", error));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is split at LF only, so every line keeps its CR; row 5, with an empty label, is
    // written as a bare line end with no separator.
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines[6], QByteArray("RSP;OK\r"));
    EXPECT_EQ(lines[5], QByteArray("\r"));
    // The degree sign is written as the single byte B0, not as UTF-8.
    EXPECT_EQ(lines[23], QByteArray("RF Temp. (current);36.5 \xB0" "C\r"));

    EXPECT_FALSE(SaveDiagnostics(dir.filePath("missing/folder/diag.txt"), rows, ";", error));
    EXPECT_TRUE(error.startsWith("Unable to write file \""));
}

TEST(DiagnosticsSim, OneOffQueryConnectsAndReleasesTheLink)
{
    SessionFixture f(Sims{{}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    QList<DiagnosticsRow> rows;
    // Runs the diagnostics target in place of the device operation once the connection is up; the
    // callback records the table.
    f.Conn().SetDeviceOperationStarter([&](ConnectTask) {
        DiagnosticsTarget::Start(f.Session().Link(), f.State().Info(), f.prompt,
                                 [&](const QList<DiagnosticsRow>& table, const QString&) {
                                     // The link is already released when the table arrives.
                                     EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
                                     rows = table;
                                 });
    });
    ASSERT_TRUE(f.ConnectAndWait(ConnectTask::DeviceDiagnostics, false));
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !rows.isEmpty(); }, 5000));
    EXPECT_EQ(rows[7].value, "0004 (H)");
}

TEST(DiagnosticsSim, FirmwareBefore15IsRefusedAndDisconnected)
{
    SessionFixture f(Sims{{"--firmware", "V1.4.3"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    f.ConnectAndWait(ConnectTask::DeviceDiagnostics, false);
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
    // One message only, and the link is closed before DEV_DIAG? is ever sent.
    EXPECT_EQ(f.prompt.texts, QStringList({DiagnosticsFirmwareText()}));
    EXPECT_FALSE(f.Sim().ReceivedCommands().contains("DEV_DIAG?"));
}
