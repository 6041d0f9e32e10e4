/*
 * Covers text export: the exact bytes of each type's block, separator, decimal mark and date
 * options, unit labels and absent values, number texts that read back exactly, and order,
 * selection and progress codes. It also covers separate files with overwrite questions,
 * cancelling, reading each dataset file once, and the error messages. The fixture's Export builds
 * a fresh DatasetExporter for each call, records every progress code with its parameter, passes
 * the shared cancel flag and keeps the error text for the checks.
 */
#include "ExchangeFixtures.h"
#include "ScriptedPrompt.h"

#include "core/Prompt.h"
#include "config/FieldText.h"
#include "data/Database.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/TabData.h"
#include "data/exchange/DatasetExporter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace zev::test {
namespace {

// Answers the questions in turn and cancels any further one.
struct ExportPrompt : ScriptedPrompt {
    explicit ExportPrompt(std::deque<PromptAnswer> script = {}) : ScriptedPrompt(std::move(script))
    {
        // A test that gives no script thus ends the export on any overwrite question it did not
        // expect.
        answer = PromptAnswer::Cancel;
    }
};

class TextExportTest : public ::testing::Test {
protected:
    void SetUp() override { db.CreateDatabase(dir.filePath("db.zvd")); }

    QString Out(const QString& name) const { return dir.filePath(name); }
    // Decoded as Latin-1 because the export writes 8-bit text.
    QString OutText(const QString& name) const { return QString::fromLatin1(ReadBytes(Out(name))); }

    bool Export(const QString& name, Prompt& prompt)
    {
        DatasetExporter exporter(options, db, prompt);
        // progress is not cleared between calls; a test running several exports clears it itself.
        exporter.SetProgress([this](int code, int parameter, const QString&) { progress.emplace_back(code, parameter); });
        exporter.SetCancelFlag(&cancel);
        const bool ok = exporter.ExportText(Out(name));
        errorText = exporter.ErrorText();
        return ok;
    }
    bool Export(const QString& name = QStringLiteral("out.csv"))
    {
        ExportPrompt prompt;
        return Export(name, prompt);
    }

    QTemporaryDir dir;
    Database db;
    // With empty date and time formats, a date of 12.03.07 is written "03/12/2007", month first,
    // as in the expected blocks.
    ExportOptions options{false, ",", ".", "", "", false};
    std::atomic_bool cancel{false};
    std::vector<std::pair<int, int>> progress;
    QString errorText;
};

// Lines of every block before and after the type-specific parameters.
const QString kHead = QStringLiteral("Index,1,1\nDataset Version,3\n");
// Empty cable values leave nothing after the separator, and a blank line comes before the comment.
const QString kTail = QString::fromUtf8("Device Serial No.,A-0042\n"
                                        "Device Calibration Date,02/01/2006\n"
                                        "Device Firmware Version,V1.5.7\n"
                                        "Cable Name,\n"
                                        "Cable Serial No.,\n"
                                        "Cable Calibration Date,\n"
                                        "Antenna Name,ANT1\n"
                                        "Antenna Serial No.,S123\n"
                                        "Antenna Calibration Date,06/05/2007\n"
                                        "\n"
                                        "Comment,field comment\n");

struct BlockCase {
    int type;
    const char* parameters; // from "Dataset Type" to the last type-specific parameter
    const char* block;      // the type block
};

// The UTAB block holds two tables separated by a blank line.
const BlockCase kBlocks[] = {
    {TypeSpec,
     "Dataset Type,SPEC\nStore Mode,C_ALL\nDate,03/12/2007\nTime,10:20:30\nFmin [Hz],100000\nFmax [Hz],3e+09\n"
     "RBW [Hz],100000\nMeas. Range [dBµV/m],-10\nUnit,dBµV/m\nResult Type,MAX\nAverage Type,TIME\n"
     "Average Time [s],120\nNumber of Averages,16\nThreshold [dBµV/m],-50.5\nY-Scale Ref [dBµV/m],10\n"
     "Y-Scale Range [dB],60\nAxis,RSS\nStandard Name,ICNIRP\nService Table Name,GSM-TAB\n",
     "No. of SAVG:,2\nAverage Flag,AV\nOverdrive Flag,OK\nFrequency Resolution [Hz],50\n\n"
     "Frequency [Hz],Value [dBµV/m]\n100000,-10.5\n100050,-20\n100100,-30.25\n"},
    {TypeTab,
     "Dataset Type,TAB\nStore Mode,C_ALL\nDate,03/12/2007\nTime,10:20:30\nFmin [Hz],100000\nFmax [Hz],3e+09\n"
     "RBW [Hz],200000\nMeas. Range [dBµV/m],-10\nUnit,dBµV/m\nResult Type,MAX\nAverage Type,TIME\n"
     "Average Time [s],120\nNumber of Averages,16\nNoise Threshold Factor [dB],3\nNoise Threshold,ON\n"
     "Threshold [dBµV/m],-50.5\nDisplay,CONDENSED\nAxis,RSS\nStandard Name,ICNIRP\nService Table Name,GSM-TAB\n",
     "No. of SAVG:,3\nAverage Flag,OK\nOverdrive Flag,OV\nTotal Value [dBµV/m],-5.5\nTotal Noise Flag,LOW\n"
     "Others Value [dBµV/m],-7\nOther Noise Flag,OK\n\n"
     "Value [dBµV/m],Noise Flag,Service Name,Lower Frequency [Hz],Upper Frequency [Hz]\n"
     "-12.5,OK,GSM 900,9.25e+08,9.6e+08\n-30,UNCHECKED,DCS,1.805e+09,1.88e+09\n"},
    {TypeList,
     "Dataset Type,LIST\nStore Mode,C_ALL\nDate,03/12/2007\nTime,10:20:30\nFcent [Hz],9.352e+08\nRBW [Hz],100000\n"
     "Meas. Range [dBµV/m],-10\nUnit,dBµV/m\nResult Type,MAX\nDetector,PEAK\nAverage Time [s],6\n"
     "Noise Threshold Factor [dB],3\nNoise Threshold,ON\nY-Scale Ref [dBµV/m],10\nY-Scale Range [dB],60\n"
     "Observation Time [s],360\nAxis,RSS\nStandard Name,ICNIRP\nService Table Name,GSM-TAB\n",
     "Time Resolution [s],0.5\n\nValue [dBµV/m],Average Flag,Overdrive Flag,Noise Flag\n"
     "-1.5,AV,OK,OK\n-2,OK,OV,LOW\n-3.25,OK,OK,UNCHECKED\n"},
    {TypeVal,
     "Dataset Type,VAL\nStore Mode,C_ALL\nDate,03/12/2007\nTime,10:20:30\nFcent [Hz],9.352e+08\nRBW [Hz],100000\n"
     "Meas. Range [dBµV/m],-10\nUnit,dBµV/m\nResult Type,MAX\nDetector,PEAK\nAverage Time [s],6\n"
     "Noise Threshold Factor [dB],3\nNoise Threshold,ON\nThreshold [dBµV/m],-50.5\nY-Scale Ref [dBµV/m],10\n"
     "Y-Scale Range [dB],60\nObservation Time [s],360\nDisplay Type,BOTH\nAxis,RSS\nStandard Name,ICNIRP\n"
     "Service Table Name,GSM-TAB\n",
     "No. of SAVG:,1\nAverage Flag,OK\nOverdrive Flag,OK\nValue [dBµV/m],12.5\nValue Noise Flag,OK\n\n"
     "Time [s],Value [dBµV/m],Average Flag,Overdrive Flag,Noise Flag\n0,10,AV,OK,LOW\n0.5,11.5,OK,OV,OK\n"},
    {TypeUtab,
     "Dataset Type,UTAB\nStore Mode,C_ALL\nDate,03/12/2007\nTime,10:20:30\nFcent [Hz],9.352e+08\n"
     "Meas. Range [dBµV/m],-10\nUnit,dBµV/m\nResult Type,MAX\nAverage Type,TIME\nAverage Time [s],120\n"
     "Number of Averages,16\nNoise Threshold Factor [dB],3\nNoise Threshold,ON\nThreshold [dBµV/m],-50.5\n"
     "Y-Scale Ref [dBµV/m],10\nY-Scale Range [dB],60\nObservation Time [s],360\nUMTS Display,BARS\n"
     "Selection of Demod. Algorithm,SENSITIVE\nColumn,CELL\nExtr. Pol Factor,2\nExtr. Pol,ON\n"
     "Graph Content,MAX_VALUE\nAxis,RSS\nStandard Name,ICNIRP\nService Table Name,GSM-TAB\nCell Name Table,CELLS\n",
     "Average Flag,OK\nOverdrive Flag,OK\nTotal [dBµV/m],1\nTotal Max [dBµV/m],2\nAnalog [dBµV/m],3\n"
     "Analog Noise Flag,LOW\nAnalog Max [dBµV/m],4\nAnalog Max Noise Flag,OK\n\n"
     "Scrambling Code,Value [dBµV/m],Maximum Value [dBµV/m],Cell,Selected\n17,-50,-45,CELL-A,Yes\n"
     "300,-60.5,-55,CELL-B,No\n\nTime [s],Value [dBµV/m],Average Flag,Overdrive Flag\n1.5,-40,OK,OK\n"},
};

class ExportBlockTest : public TextExportTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ExportBlockTest, WritesTheExactBlockOfItsType)
{
    // A single sample, so the block is indexed "1,1" as kHead expects.
    AddSample(db, "A-0042", GetParam().type);
    ASSERT_TRUE(Export());
    // The whole file is the head, the parameters, the common tail, the block and one final line
    // end.
    const QString expected = kHead + QString::fromUtf8(GetParam().parameters) + kTail
                             + QString::fromUtf8(GetParam().block) + QStringLiteral("\n");
    // 8-bit text, LF line ends, "µ" as the single byte 0xB5.
    EXPECT_EQ(ReadBytes(Out("out.csv")), expected.toLatin1());
}

// Tests are named by type keyword, e.g. "SPEC".
INSTANTIATE_TEST_SUITE_P(AllTypes, ExportBlockTest, ::testing::ValuesIn(kBlocks),
                         [](const auto& info) { return KeywordOfType(info.param.type).toStdString(); });

TEST_F(TextExportTest, SemicolonDecimalCommaAndDateFormat)
{
    AddSample(db, "A-0042", TypeSpec);
    options = ExportOptions{false, ";", ",", "DD.MM.YY", "HH:MM:SS", false};
    ASSERT_TRUE(Export());
    const QStringList lines = OutText("out.csv").split('\n');
    EXPECT_EQ(lines[0], "Index;1,1");
    // "DD.MM.YY" turns the sample date 12.03.07 into "12.03.07".
    EXPECT_TRUE(lines.contains("Date;12.03.07"));
    EXPECT_TRUE(lines.contains("Threshold [dB\u00B5V/m];-50,5"));
    EXPECT_TRUE(lines.contains("100000;-10,5"));
    EXPECT_TRUE(lines.contains("100100;-30,25"));
}

TEST_F(TextExportTest, UnitsAndAbsentValues)
{
    struct Case {
        const char* keyword;
        const char* label;
        const char* value;
    };
    // The unit keyword sets both the threshold label and the Unit value; for "A" the label reads
    // "[mA]" while the value stays "A".
    for (const Case c : {Case{"W/m^2", "Threshold [W/m\u00B2]", "W/m\u00B2"}, Case{"A", "Threshold [mA]", "A"},
                         Case{"dBuV", "Threshold [dB\u00B5V]", "dB\u00B5V"}}) {
        const auto content = SampleContent(TypeVal, c.keyword);
        // "noData" marks an absent value, which is exported as an empty text.
        content->Parameter(label::AntennaName)->SetFromText("noData");
        content->Parameter(label::StandardName)->SetFromText("noData");
        EXPECT_EQ(ExportLabel(label::Threshold, content->UnitKeyword()), QString::fromUtf8(c.label));
        const ExchangeFormat format;
        EXPECT_EQ(ExportParameterText(*content, label::Unit, format), QString::fromUtf8(c.value));
        // The sample's antenna calibration date also comes out empty here.
        EXPECT_EQ(ExportParameterText(*content, label::AntennaCalibrationDate, format), "");
        EXPECT_EQ(ExportParameterText(*content, label::StandardName, format), "");
        EXPECT_EQ(ExportParameterText(*content, label::DeviceCalibrationDate, format), "02/01/2006");
    }
}

struct NumberCase {
    double value;
    NumberPrecision precision;
    const char* text; // with the decimal point "."
};

// Values that six digits write exactly keep the "%g" text; the others get
// the digits their element's precision needs to read back unchanged.
const NumberCase kNumbers[] = {
    {0.0, NumberPrecision::Double, "0"},
    {-0.0, NumberPrecision::Float, "0"},
    {1e-5, NumberPrecision::Double, "1e-05"},
    {0.0001, NumberPrecision::Double, "0.0001"},
    {123456.0, NumberPrecision::Double, "123456"},
    {1234567.0, NumberPrecision::Double, "1234567"},
    {0.1, NumberPrecision::Double, "0.1"},
    {-30.25, NumberPrecision::Float, "-30.25"},
    {3e9, NumberPrecision::Double, "3e+09"},
    {935.2e6, NumberPrecision::Double, "9.352e+08"},
    {935212500.0, NumberPrecision::Double, "9.352125e+08"},
    {2140001000.0, NumberPrecision::Double, "2.140001e+09"},
    {2140002000.0, NumberPrecision::Double, "2.140002e+09"},
    {1e100, NumberPrecision::Double, "1e+100"},
    {1.5e-300, NumberPrecision::Double, "1.5e-300"},
    {double(-50.5f), NumberPrecision::Float, "-50.5"},
    {double(0.96f), NumberPrecision::Float, "0.96"},
    {double(-80.1234f), NumberPrecision::Float, "-80.1234"},
    {double(123.4567f), NumberPrecision::Float, "123.4567"},
    {double(123.4567f), NumberPrecision::Double, "123.45670318603516"},
};

TEST(ExchangeFormatTest, NumbersAreExactInTheirElementsPrecisionWithTheDecimalPoint)
{
    ExchangeFormat comma;
    comma.decimalPoint = ",";
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExchangeFormat().Number(c.value, c.precision), QString::fromLatin1(c.text));
        // The comma format gives the same text with the decimal point replaced.
        EXPECT_EQ(comma.Number(c.value, c.precision), QString::fromLatin1(c.text).replace('.', ','));
        double back = 0.0;
        EXPECT_TRUE(comma.ParseNumber(comma.Number(c.value, c.precision), back));
        // Float cases are compared after narrowing, since only the float value has to read back
        // unchanged.
        if (c.precision == NumberPrecision::Float)
            EXPECT_EQ(float(back), float(c.value));
        else
            EXPECT_EQ(back, c.value);
    }
}

TEST_F(TextExportTest, TabWithoutServicesWritesOnlyTheHeaderRow)
{
    auto content = SampleContent(TypeTab);
    static_cast<CTabData&>(*content).Services().clear();
    // Collects each exported row as text in the default comma format.
    struct Lines : ExportRowSink {
        void Row(const ExportLine& items) override { rows << ExchangeFormat().LineText(items); }
        QStringList rows;
    } sink;
    content->WriteText(sink);
    // With no services, the column header is still written and is the last row.
    EXPECT_EQ(sink.rows.last(), "Value [dB\u00B5V/m],Noise Flag,Service Name,Lower Frequency [Hz],Upper Frequency [Hz]");
}

TEST_F(TextExportTest, OrderSelectionAndProgress)
{
    AddSample(db, "B-2", TypeVal);
    DatasetNode& two = AddSample(db, "A-1", TypeSpec, 3);
    // Sub 0 is left out, so subs 2 and 3 get the numbers 1 and 2.
    two.header->SetSubSelected(0, false); // subs 2 and 3 are written as 1 and 2
    AddSample(db, "C-3", TypeList);
    // A device that is not selected is skipped with all its datasets.
    db.Tree().FindDevice("C-3")->selected = false;
    ASSERT_TRUE(Export());
    const QStringList index = OutText("out.csv").split('\n').filter(QRegularExpression("^(Index|Dataset Type),"));
    // A-1 comes first although B-2 was added before it.
    EXPECT_EQ(index, QStringList({"Index,1,1", "Dataset Type,SPEC", "Index,1,2", "Dataset Type,SPEC", "Index,2,1",
                                  "Dataset Type,VAL"}));
    // ExportStarted carries 3, the number of subs to write (2 + 1); ExportNextDataset carries the
    // dataset number; ExportSubWritten carries 0.
    const std::vector<std::pair<int, int>> expected{{ExportStarted, 3}, {ExportNextDataset, 1}, {ExportSubWritten, 0},
                                                    {ExportSubWritten, 0}, {ExportNextDataset, 2}, {ExportSubWritten, 0}};
    EXPECT_EQ(progress, expected);
}

TEST_F(TextExportTest, SeparateFilesAndOverwriteAnswers)
{
    for (const char* serial : {"A", "B", "C"})
        AddSample(db, serial, TypeSpec);
    // Each dataset goes to its own file: out.csv, then out1.csv and out2.csv, each starting with
    // its own index.
    options.multipleFiles = true;

    ASSERT_TRUE(Export());
    EXPECT_TRUE(OutText("out.csv").startsWith("Index,1,1\n"));
    EXPECT_TRUE(OutText("out1.csv").startsWith("Index,2,1\n"));
    EXPECT_TRUE(OutText("out2.csv").startsWith("Index,3,1\n"));

    // "No" skips only that dataset; the next one keeps its own number.
    WriteBytes(Out("out1.csv"), "keep");
    WriteBytes(Out("out2.csv"), "old");
    ExportPrompt no({PromptAnswer::No, PromptAnswer::Yes});
    ASSERT_TRUE(Export("out.csv", no));
    // Only out1.csv and out2.csv are asked about; out.csv, named by the caller, is replaced
    // without a question.
    EXPECT_EQ(no.asked.size(), 2);
    EXPECT_TRUE(no.asked[0].startsWith("The file \"" + Out("out1.csv") + "\" already exists.\nDo you want to replace it?"));
    EXPECT_EQ(ReadBytes(Out("out1.csv")), "keep");
    EXPECT_TRUE(OutText("out2.csv").startsWith("Index,3,1\n"));

    WriteBytes(Out("out1.csv"), "old");
    WriteBytes(Out("out2.csv"), "old");
    // A single YesToAll answer covers every later existing file.
    ExportPrompt all({PromptAnswer::YesToAll});
    ASSERT_TRUE(Export("out.csv", all));
    EXPECT_EQ(all.asked.size(), 1);
    EXPECT_TRUE(OutText("out1.csv").startsWith("Index,2,1\n"));
    EXPECT_TRUE(OutText("out2.csv").startsWith("Index,3,1\n"));

    WriteBytes(Out("out1.csv"), "old");
    progress.clear();
    ExportPrompt cancelAnswer({PromptAnswer::Cancel});
    // Cancelling the question fails the export without an error text, reports ExportAborted and
    // leaves out1.csv as it was.
    EXPECT_FALSE(Export("out.csv", cancelAnswer));
    EXPECT_EQ(errorText, "");
    EXPECT_EQ(progress.back().first, ExportAborted);
    EXPECT_EQ(ReadBytes(Out("out1.csv")), "old");
}

TEST_F(TextExportTest, CancelFlagStopsBetweenSubDatasets)
{
    AddSample(db, "A", TypeSpec, 3);
    ExportPrompt prompt;
    DatasetExporter stopping(options, db, prompt);
    std::vector<int> codes;
    stopping.SetCancelFlag(&cancel);
    stopping.SetProgress([&](int code, int, const QString&) {
        codes.push_back(code);
        if (code == ExportSubWritten)
            cancel = true;
    });
    EXPECT_FALSE(stopping.ExportText(Out("out.csv")));
    EXPECT_EQ(codes, (std::vector<int>{ExportStarted, ExportNextDataset, ExportSubWritten, ExportAborted}));
    const QString text = OutText("out.csv");
    EXPECT_TRUE(text.contains("Index,1,1\n"));
    // The part written before the cancel stays in the file.
    EXPECT_FALSE(text.contains("Index,1,2"));
}

TEST_F(TextExportTest, EachDatasetFileIsReadOncePerExport)
{
    // The dataset file is spoilt once its first sub-dataset is written: an
    // export that went back to the file for each further sub-dataset would
    // fail on it.
    using Run = bool (DatasetExporter::*)(const QString&);
    // Runs the same check through text and sheet export with member pointers.
    const std::pair<Run, const char*> runs[] = {{&DatasetExporter::ExportText, "out.csv"},
                                                {&DatasetExporter::ExportSheet, "out.xlsx"}};
    for (const auto& [run, name] : runs) {
        SCOPED_TRACE(name);
        Database fresh;
        // Each run gets its own database file named after the output.
        fresh.CreateDatabase(Out(QStringLiteral("fresh-%1.zvd").arg(name)));
        DatasetNode& node = AddSample(fresh, "A", TypeSpec, 3);
        const QByteArray whole = ReadBytes(node.filePath);
        ExportPrompt prompt;
        DatasetExporter exporter(options, fresh, prompt);
        exporter.SetProgress([&](int code, int, const QString&) {
            if (code == ExportSubWritten)
                WriteBytes(node.filePath, "garbage");
        });
        EXPECT_TRUE((exporter.*run)(Out(name))) << exporter.ErrorText().toStdString();
        // The file is still "garbage", so no export step wrote to it again.
        EXPECT_EQ(ReadBytes(node.filePath), "garbage");
        // Restored before the next run.
        WriteBytes(node.filePath, whole);
    }
    // The third sub made it into the text file, although the dataset file was spoilt after the
    // first one.
    EXPECT_TRUE(OutText("out.csv").contains("Index,1,3\n"));
}

TEST_F(TextExportTest, UnwritableFileFailsWith335)
{
    AddSample(db, "A", TypeSpec);
    // The directory "missing" does not exist, so the output file cannot be created.
    EXPECT_FALSE(Export("missing/out.csv"));
    EXPECT_TRUE(errorText.startsWith("Unable to write file \"")) << errorText.toStdString();
    EXPECT_TRUE(errorText.endsWith("out.csv\"."));
    // A write failure also ends the progress with ExportAborted.
    EXPECT_EQ(progress.back().first, ExportAborted);
}

TEST_F(TextExportTest, UnreadableDatasetFileFailsWithItsMessage)
{
    DatasetNode& node = AddSample(db, "A", TypeSpec);
    // Overwriting the dataset file makes it unreadable, so the export fails with the read error.
    WriteBytes(node.filePath, "garbage");
    EXPECT_FALSE(Export());
    EXPECT_TRUE(errorText.startsWith("Unable to read from dataset file")) << errorText.toStdString();
}

} // namespace
} // namespace zev::test
