// From the instrument to a text file: every type read out of the virtual
// instrument into a database, then exported, compared byte for byte with
// the text the simulator's content must give.
#include "ReadoutFixture.h"

#include "data/exchange/DatasetExporter.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// The lines every block carries between its type's parameters and its data.
QString Tail(int k)
{
    // Tail(k) differs between blocks only in its last line, e.g. Tail(3) ends with "Comment,Site
    // 3". The empty Cable values and the blank line before the comment are part of the expected
    // bytes. The firmware line is the text the instrument reports when a run passes no --firmware
    // argument.
    return QStringLiteral("Device Serial No.,101234\n"
                          "Device Calibration Date,01/15/2026\n"
                          "Device Firmware Version,V1.5.7\n"
                          "Cable Name,\n"
                          "Cable Serial No.,\n"
                          "Cable Calibration Date,\n"
                          "Antenna Name,Ant-3AX\n"
                          "Antenna Serial No.,A1234\n"
                          "Antenna Calibration Date,02/20/2026\n"
                          "\n"
                          "Comment,Site %1\n")
        .arg(k);
}

// kShared follows each type's own parameters and precedes Tail in all five blocks. Only UTAB puts
// a line, its Cell Name Table, between kShared and Tail.
const char* const kShared = "Axis,RSS\nStandard Name,ICNIRP\nService Table Name,EU-Services\n";

// The five blocks are joined in dataset index order, one sub-dataset each, and every block ends
// with a blank line after its data rows. Values follow the simulator's content rules at sub 1. For
// example, SPEC values 0.5/(1+i)+0.011 give 0.511, 0.261 and 0.17766666 for i = 0, 1, 2 at
// frequencies Fmin + i*RBW. The TAB total 2.6683443 is the root of 0.6 squared + 0.006 squared +
// 2.6 squared + 0.005 squared, the last term being Others.
QString Expected()
{
    // LIST values are 1+0.01*i; only record 0 carries AV, OV and UNCHECKED, since it is the one
    // index divisible by 4, 5 and 3. The VAL value is 0.002+0.001 = 0.003, with history rows at
    // times 1 and 2.
    QString text;
    // SPEC, dataset 1.
    text += QStringLiteral("Index,1,1\nDataset Version,3\nDataset Type,SPEC\nStore Mode,MAN\nDate,03/11/2026\n"
                           "Time,10:05:00\nFmin [Hz],1e+08\nFmax [Hz],1.02e+08\nRBW [Hz],1e+06\nMeas. Range [V/m],1\n"
                           "Unit,V/m\nResult Type,MAX\nAverage Type,TIME\nAverage Time [s],360\nNumber of Averages,16\n"
                           "Threshold [V/m],0.01\nY-Scale Ref [V/m],1\nY-Scale Range [dB],80\n")
          + QLatin1String(kShared) + Tail(1)
          + QStringLiteral("No. of SAVG:,2\nAverage Flag,AV\nOverdrive Flag,OK\nFrequency Resolution [Hz],1e+06\n\n"
                           "Frequency [Hz],Value [V/m]\n1e+08,0.511\n1.01e+08,0.261\n1.02e+08,0.17766666\n\n");
    // TAB, dataset 2.
    text += QStringLiteral("Index,2,1\nDataset Version,3\nDataset Type,TAB\nStore Mode,C_FIRST\nDate,03/12/2026\n"
                           "Time,10:10:00\nFmin [Hz],1e+08\nFmax [Hz],3e+09\nRBW [Hz],200000\nMeas. Range [V/m],10\n"
                           "Unit,V/m\nResult Type,MAX\nAverage Type,TIME\nAverage Time [s],360\nNumber of Averages,16\n"
                           "Noise Threshold Factor [dB],3\nNoise Threshold,ON\nThreshold [V/m],0.01\nDisplay,CONDENSED\n")
          + QLatin1String(kShared) + Tail(2)
          + QStringLiteral("No. of SAVG:,2\nAverage Flag,AV\nOverdrive Flag,OK\nTotal Value [V/m],2.6683443\n"
                           "Total Noise Flag,OK\nOthers Value [V/m],0.005\nOther Noise Flag,LOW\n\n"
                           "Value [V/m],Noise Flag,Service Name,Lower Frequency [Hz],Upper Frequency [Hz]\n"
                           "0.6,OK,Svc-0,9e+08,9.5e+08\n0.006,LOW,Svc-1,1e+09,1.05e+09\n2.6,OK,Svc-2,1.1e+09,1.15e+09\n\n");
    // LIST, dataset 3.
    text += QStringLiteral("Index,3,1\nDataset Version,3\nDataset Type,LIST\nStore Mode,C_ALL\nDate,03/13/2026\n"
                           "Time,10:15:00\nFcent [Hz],9.475e+08\nRBW [Hz],100000\nMeas. Range [V/m],10\nUnit,V/m\n"
                           "Result Type,MAX\nDetector,RMS\nAverage Time [s],6\nNoise Threshold Factor [dB],3\n"
                           "Noise Threshold,ON\nY-Scale Ref [V/m],10\nY-Scale Range [dB],80\nObservation Time [s],360\n")
          + QLatin1String(kShared) + Tail(3)
          + QStringLiteral("Time Resolution [s],0.5\n\nValue [V/m],Average Flag,Overdrive Flag,Noise Flag\n"
                           "1,AV,OV,UNCHECKED\n1.01,OK,OK,OK\n1.02,OK,OK,OK\n\n");
    // VAL, dataset 4.
    text += QStringLiteral("Index,4,1\nDataset Version,3\nDataset Type,VAL\nStore Mode,AUTO_N\nDate,03/14/2026\n"
                           "Time,10:20:00\nFcent [Hz],9.475e+08\nRBW [Hz],100000\nMeas. Range [V/m],10\nUnit,V/m\n"
                           "Result Type,MAX\nDetector,RMS\nAverage Time [s],6\nNoise Threshold Factor [dB],3\n"
                           "Noise Threshold,ON\nThreshold [V/m],0.01\nY-Scale Ref [V/m],10\nY-Scale Range [dB],80\n"
                           "Observation Time [s],360\nDisplay Type,BOTH\n")
          + QLatin1String(kShared) + Tail(4)
          + QStringLiteral("No. of SAVG:,0\nAverage Flag,AV\nOverdrive Flag,OK\nValue [V/m],0.003\nValue Noise Flag,LOW\n\n"
                           "Time [s],Value [V/m],Average Flag,Overdrive Flag,Noise Flag\n1,0.5,OK,OK,LOW\n"
                           "2,0.75,AV,OK,OK\n\n");
    // UTAB, dataset 5.
    text += QStringLiteral("Index,5,1\nDataset Version,3\nDataset Type,UTAB\nStore Mode,AUTO_S\nDate,03/15/2026\n"
                           "Time,10:25:00\nFcent [Hz],9.475e+08\nMeas. Range [dBm],-20\nUnit,dBm\nResult Type,MAX\n"
                           "Average Type,TIME\nAverage Time [s],360\nNumber of Averages,16\n"
                           "Noise Threshold Factor [dB],3\nNoise Threshold,ON\nThreshold [dBm],-70\n"
                           "Y-Scale Ref [dBm],-20\nY-Scale Range [dB],80\nObservation Time [s],120\n"
                           "UMTS Display,TABLE_RATIO\nSelection of Demod. Algorithm,SENSITIVE\nColumn,VALUE\n"
                           "Extr. Pol Factor,2\nExtr. Pol,OFF\nGraph Content,MAX_VALUE\n")
          + QLatin1String(kShared) + QStringLiteral("Cell Name Table,Cells-A\n") + Tail(5)
          + QStringLiteral("Average Flag,AV\nOverdrive Flag,OK\nTotal [dBm],-60\nTotal Max [dBm],-55\nAnalog [dBm],-50\n"
                           "Analog Noise Flag,OK\nAnalog Max [dBm],-45\nAnalog Max Noise Flag,LOW\n\n"
                           "Scrambling Code,Value [dBm],Maximum Value [dBm],Cell,Selected\n5,-60,-55,Cell-0,Yes\n"
                           "15,-59,-54,Cell-1,No\n25,-58,-53,Cell-2,No\n35,-57,-52,Cell-3,No\n\n"
                           "Time [s],Value [dBm],Average Flag,Overdrive Flag\n2,-60,OK,OK\n3,-60.5,AV,OK\n\n");
    // In UTAB the scrambling codes 5, 15, 25, 35 are 10*j+5. Only the first cell is marked Yes, so
    // its -60 and -55 are also the Total and Total Max.
    return text;
}

// Reads all five stored types from the simulator into the on-disk database, exports everything as
// text and compares the file with Expected().
TEST(ReadoutExportTest, EveryTypeFromTheInstrumentExportsItsExactText)
{
    // These arguments shrink the content so the expected text stays short: one sub-dataset per
    // dataset, three spectrum points, three list records and two history records.
    ReadoutRun run({"--dataset-subs", "1", "--spec-points", "3", "--list-records", "3", "--history-records", "2"});
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    ASSERT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Completed);
    ASSERT_EQ(run.database.AllDatasets().size(), 5u);

    // Selection is set at the database, device and sub-dataset levels, so every dataset is
    // selected whichever of these levels the export looks at.
    run.database.SelectAll(true);
    for (auto& device : run.database.Tree().Devices())
        device->selected = true;
    for (DatasetNode* node : run.database.AllDatasets())
        node->header->SetAllSubsSelected(true);
    // Any question the exporter asks is answered Cancel, and the export still has to succeed.
    FixedAnswerPrompt prompt(PromptAnswer::Cancel);
    DatasetExporter exporter(ExportOptions{false, ",", ".", "", "", false}, run.database, prompt);
    const QString out = run.dir.filePath(QStringLiteral("out.csv"));
    ASSERT_TRUE(exporter.ExportText(out)) << exporter.ErrorText().toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so comparing the strings built this way compares
    // bytes.
    const QString written = QString::fromLatin1(file.readAll());
    const QStringList writtenLines = written.split(QLatin1Char('\n'));
    const QStringList expectedLines = Expected().split(QLatin1Char('\n'));
    // Comparing line by line first makes a failure report the first differing line, counted from
    // 1. The loop stops at the shorter list, so a difference in line count fails only the final
    // whole-text check.
    for (qsizetype i = 0; i < std::min(writtenLines.size(), expectedLines.size()); ++i)
        ASSERT_EQ(writtenLines[i], expectedLines[i]) << "line " << i + 1;
    EXPECT_EQ(written.toLatin1(), Expected().toLatin1());
}

} // namespace
