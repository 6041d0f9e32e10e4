/*
 * Checks the comma-and-CR object texts exchanged with the instrument for each configuration table
 * kind. It covers tokenizing, formatting exact texts, parsing answers into items through
 * ParseObjectResponse, and refusing a malformed answer as a whole. Parse passes on the item only
 * when the status is Parsed, so a refused answer and a no-object answer both come back as nullptr.
 * SampleAntenna builds a fully filled antenna that the format, failure and round-trip tests share.
 * The ConfigSetupCheck tests feed synthetic setup-check records through EvaluateSetupCheck and
 * ResolveSetupCheck, with ScriptedChooser standing in for the dialog that asks the user.
 */
#include "config/AntennaItem.h"
#include "config/CellNameTableItem.h"
#include "config/ConfigText.h"
#include "config/FieldText.h"
#include "config/ServiceTableItem.h"
#include "config/SetupCheck.h"
#include "config/SetupItem.h"
#include "config/StandardItem.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Record separator in object texts; tests append it to make an answer one token too long, or check
// for it and chop it off formatted texts.
const QString CR = QStringLiteral("\r");

// Builds QStrings from UTF-8 literals so expected texts can be written in their wire form.
QString T(const char* text)
{
    return QString::fromUtf8(text);
}

std::unique_ptr<ConfigItem> Parse(ConfigTableType type, const QString& text)
{
    ObjectTextResult result = ParseObjectResponse(type, text);
    return result.status == ObjectTextResult::Status::Parsed ? std::move(result.item) : nullptr;
}

// The points are appended highest frequency first, yet AntennaTextIsExact expects 100000 before
// 3e+09 and a range of 100 kHz to 3 GHz, so the formatted text lists the points ascending and
// shows a range that matches them.
AntennaItem SampleAntenna()
{
    AntennaItem antenna;
    antenna.ShortName().SetText(T("A1"));
    antenna.LongName().SetText(T("Antenna 1"));
    antenna.Manufacturer().SetText(T("Maker"));
    antenna.DeviceName().SetText(T("Probe"));
    antenna.TypeNo().SetText(T("T-1"));
    antenna.SerialNo().SetText(T("S/N 7"));
    // Day, month, two-digit year; the text form is 24.12.09.
    antenna.CalibrationDate().Set(24, 12, 9);
    // Index 1 formats as H-FIELD here, and Channels index 1 below formats as 3CH.
    antenna.Property().SetIndex(1);
    antenna.Mnol().SetValue(-10.5f);
    antenna.Channels().SetIndex(1);
    antenna.Points().Append(CalibrationPoint(3e9, 40.0f));
    antenna.Points().Append(CalibrationPoint(1e5, 12.5f));
    antenna.EntryChanged(1);
    return antenna;
}

} // namespace

TEST(ConfigText, Tokenizer)
{
    // Commas and CRs both split tokens: an empty field stays an empty token, a trailing CR adds a
    // trailing empty token, spaces are kept, and a null string gives no tokens.
    EXPECT_EQ(TokenizeObjectText(T("a,,b")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(TokenizeObjectText(T("a,b\r")), (QStringList{"a", "b", ""}));
    EXPECT_EQ(TokenizeObjectText(T(" a \rb")), (QStringList{" a ", "b"}));
    EXPECT_TRUE(TokenizeObjectText(QString()).isEmpty());
}

// Token order: six texts, the date, the frequency range in display form, property, MNOL, channels
// and the point count, then one frequency,factor pair per point, each record ended by CR.
TEST(ConfigText, AntennaTextIsExact)
{
    EXPECT_EQ(SampleAntenna().FormatText(),
              T("A1,Antenna 1,Maker,Probe,T-1,S/N 7,24.12.09,100 kHz,3 GHz,H-FIELD,-10.5,3CH,2\r"
                "100000,12.5\r3e+09,40\r"));
}

// Numbers in object texts carry every digit the instrument needs to read the
// same value back, frequencies as doubles and factors as floats; what "%g"
// already wrote exactly keeps its text.
TEST(ConfigText, NumbersInObjectTextsAreExact)
{
    ServiceTableItem services;
    services.ShortName().SetText(T("S"));
    services.LongName().SetText(T("GSM"));
    // 935212500 needs seven significant digits, more than the six that %g writes by default, so
    // the text carries 9.352125e+08 rather than a rounded value; 123456.7 likewise keeps its
    // seventh digit.
    services.Entries().Append(ServiceEntry(935212500.0, 935412500.0, T("Ch. 1")));
    services.Entries().Append(ServiceEntry(123456.7, 2e6, T("Low")));
    // 87.5e6 and 108e6 are already exact under %g, so they keep the texts 8.75e+07 and 1.08e+08.
    services.Entries().Append(ServiceEntry(87.5e6, 108e6, T("FM")));
    EXPECT_EQ(services.FormatText(), T("S,GSM,3\r9.352125e+08,9.354125e+08,Ch. 1\r123456.7,2e+06,Low\r"
                                       "8.75e+07,1.08e+08,FM\r"));

    CableItem cable;
    cable.ShortName().SetText(T("C"));
    cable.LongName().SetText(T("Cable"));
    cable.CalibrationDate().Set(1, 2, 26);
    // The points are given out of order; the expected text lists them ascending, and the frequency
    // is written with the eight digits it needs (1.8052125e+09).
    cable.Points().Append(CalibrationPoint(1805212500.0, 12.345678f));
    cable.Points().Append(CalibrationPoint(100e3, 0.1f));
    cable.EntryChanged(-1);
    // section(CR, 1) drops the header record and keeps everything from the first point on, so only
    // the number forms are compared.
    EXPECT_EQ(cable.FormatText().section(CR, 1), T("100000,0.1\r1.8052125e+09,12.345678\r"));

    StandardItem standard;
    standard.ShortName().SetText(T("N"));
    standard.LongName().SetText(T("Std"));
    standard.Curve(0).Append(StandardPoint(1234567.0, 87.0f, -0.333333f));
    // The point is the E-field curve's single entry, and the trailing 0 is the point count of the
    // empty H-field curve; -0.333333f keeps its six-digit text.
    EXPECT_EQ(standard.FormatText(), T("N,Std,1\r1234567,87,-0.333333\r0\r"));
    standard.Curve(0)[0].steepness.SetValue(1.0f / 3.0f);
    // 1/3 as a float does not read back from six digits, so it is written as 0.33333334.
    EXPECT_EQ(standard.FormatText(), T("N,Std,1\r1234567,87,0.33333334\r0\r"));
}

TEST(ConfigText, NoObjectMarkers)
{
    // A noData prefix, noData followed by more text, and a first token of default all mean an
    // empty slot, while NODATA in capitals is refused, so the marker match depends on case.
    EXPECT_EQ(ParseObjectResponse(ConfigTableType::Antennas, T("noData")).status, ObjectTextResult::Status::NoObject);
    EXPECT_EQ(ParseObjectResponse(ConfigTableType::Setups, T("noData for slot")).status,
              ObjectTextResult::Status::NoObject);
    EXPECT_EQ(ParseObjectResponse(ConfigTableType::Cables, T("default,1,2,3")).status,
              ObjectTextResult::Status::NoObject);
    EXPECT_EQ(ParseObjectResponse(ConfigTableType::Cables, T("NODATA")).status, ObjectTextResult::Status::Refused);
}

TEST(ConfigText, ServiceTableAnswer)
{
    // The answer lacks the final CR, as the instrument sends it: header count 2, then three tokens
    // per entry.
    const QString text = T("S1,Service Table 1,2\r1e+08,1.1e+08,FM\r9e+08,9.1e+08,GSM");
    auto item = Parse(ConfigTableType::ServiceTables, text);
    ASSERT_TRUE(item);
    auto& table = static_cast<ServiceTableItem&>(*item);
    ASSERT_EQ(table.EntryCount(), 2);
    EXPECT_EQ(table.Entries()[1].serviceName.Text(), T("GSM"));
    EXPECT_EQ(table.Entries()[0].upperFrequency.Value(), 1.1e8);
    // One token too many.
    EXPECT_FALSE(Parse(ConfigTableType::ServiceTables, text + CR));
}

TEST(ConfigText, EmptyCellNameTable)
{
    // A count of zero with no tokens after it is a valid empty table.
    auto item = Parse(ConfigTableType::CellNameTables, T("C1,Cells,0"));
    ASSERT_TRUE(item);
    EXPECT_EQ(static_cast<ListConfigItem&>(*item).EntryCount(), 0);
}

TEST(ConfigText, ParsedListsAreSorted)
{
    // Cell entries come back ordered by scrambling code (5, 12, 300) whatever their order in the
    // text.
    auto item = Parse(ConfigTableType::CellNameTables, T("C1,Cells,3\r300,C\r5,A\r12,B"));
    ASSERT_TRUE(item);
    const auto& cells = static_cast<CellNameTableItem&>(*item).Entries();
    EXPECT_EQ(cells[0].cellName.Text(), T("A"));
    EXPECT_EQ(cells[2].scramblingCode.Value(), 300);
    // Service entries keep the instrument's order.
    auto services = Parse(ConfigTableType::ServiceTables, T("S,L,2\r9e8,9.1e8,B\r1e8,1.1e8,A"));
    ASSERT_TRUE(services);
    EXPECT_EQ(static_cast<ServiceTableItem&>(*services).Entries()[0].serviceName.Text(), T("B"));
}

// One malformed answer for the parameterized refusal test; why names the case in test output.
struct RefusedText {
    ConfigTableType type;
    const char* text;
    const char* why;
};

// gtest calls this overload to print a parameter, so a failing case shows its why text.
void PrintTo(const RefusedText& c, std::ostream* out)
{
    *out << c.why;
}

class ConfigTextRefused : public testing::TestWithParam<RefusedText> {};

// Each case must come back as Refused, not as NoObject or Parsed.
TEST_P(ConfigTextRefused, WholeParseFails)
{
    EXPECT_EQ(ParseObjectResponse(GetParam().type, T(GetParam().text)).status, ObjectTextResult::Status::Refused);
}

// A cable header has ten tokens, the last being the point count. A cable is refused without
// points, when the count does not match the remaining pairs exactly, on a bad date, or on a short
// name that is too long. Antennas add the property and channels tokens. Standards need both curves
// with counts, service entries three tokens, cell codes at most 511, and setups a data part
// without commas. An empty text is refused rather than read as an empty slot.
INSTANTIATE_TEST_SUITE_P(
    TokenCounts, ConfigTextRefused,
    testing::Values(
        RefusedText{ConfigTableType::Cables, "C,Cable,M,D,T,S,01.01.09,1 MHz,2 MHz,0\r", "cable without points"},
        RefusedText{ConfigTableType::Cables, "C,Cable,M,D,T,S,01.01.09,1 MHz", "fewer than 10 tokens"},
        RefusedText{ConfigTableType::Cables, "C,Cable,M,D,T,S,01.01.09,1 MHz,2 MHz,2\r1e6,1\r2e6,2\r",
                    "trailing empty token"},
        RefusedText{ConfigTableType::Cables, "C,Cable,M,D,T,S,01.01.09,1 MHz,2 MHz,3\r1e6,1\r2e6,2", "count too big"},
        RefusedText{ConfigTableType::Cables, "C,Cable,M,D,T,S,01.01.09,1 MHz,2 MHz,x\r1e6,1\r2e6,2", "count not a number"},
        RefusedText{ConfigTableType::Cables, "C,Cable,M,D,T,S,32.01.09,1 MHz,2 MHz,2\r1e6,1\r2e6,2", "bad date"},
        RefusedText{ConfigTableType::Cables, "Cable name too long,Cable,M,D,T,S,01.01.09,a,b,2\r1e6,1\r2e6,2",
                    "short name too long"},
        RefusedText{ConfigTableType::Antennas, "A,Ant,M,D,T,S,01.01.09,1 MHz,2 MHz,E-FIELD,0,2\r1e6,1\r2e6,2",
                    "antenna missing Channels"},
        RefusedText{ConfigTableType::Antennas, "A,Ant,M,D,T,S,01.01.09,1 MHz,2 MHz,X-FIELD,0,1CH,2\r1e6,1\r2e6,2",
                    "unknown property"},
        RefusedText{ConfigTableType::Standards, "S,Std,2\r1e6,1,0\r2e6,2", "E-field curve short"},
        RefusedText{ConfigTableType::Standards, "S,Std,1\r1e6,1,0\r", "H-field count empty"},
        RefusedText{ConfigTableType::Standards, "S,Std,-1\r1\r1e6,1,0", "negative count"},
        RefusedText{ConfigTableType::ServiceTables, "S,Srv,1\r1e6,2e6", "service entry short"},
        RefusedText{ConfigTableType::CellNameTables, "C,Cells,1\r512,X", "code out of range"},
        RefusedText{ConfigTableType::CellNameTables, "C,Cells", "no count"},
        RefusedText{ConfigTableType::Setups, "Setup,01.01.09,12:00:00", "setup without data"},
        RefusedText{ConfigTableType::Setups, "Setup,01.01.09,12:00:00\rdata,more", "setup data with a comma"},
        RefusedText{ConfigTableType::Setups, "", "empty text"}));

// Tokens left after the H-field curve are ignored, whereas the trailing token after a service
// table refuses the whole answer.
TEST(ConfigText, StandardIgnoresTokensAfterTheHFieldCurve)
{
    // Curve 0 has one point at 2e6, then count 1 and the H-field point 1e6,0.5,-20, followed by
    // extra,tokens.
    auto item = Parse(ConfigTableType::Standards, T("S,Std,1\r2e6,1,0\r1\r1e6,0.5,-20\rextra,tokens"));
    ASSERT_TRUE(item);
    const auto& standard = static_cast<StandardItem&>(*item);
    EXPECT_EQ(standard.EntryCount(0), 1);
    EXPECT_EQ(standard.EntryCount(1), 1);
    EXPECT_EQ(standard.Curve(1)[0].steepness.Value(), -20.0f);
}

TEST(ConfigText, FailedParseEmptiesTheLists)
{
    AntennaItem antenna = SampleAntenna();
    // The last point lacks its factor, so the parse fails and the antenna is left with no points
    // rather than the two SampleAntenna gave it.
    EXPECT_FALSE(antenna.ParseText(TokenizeObjectText(T("A,Ant,M,D,T,S,01.01.09,1 MHz,2 MHz,E-FIELD,0,1CH,2\r1e6,1\r2e6"))));
    EXPECT_EQ(antenna.EntryCount(), 0);
}

TEST(ConfigText, EveryKindSurvivesARoundTrip)
{
    // Pins the date source to a fixed day so any date the items take from it formats the same on
    // every run; it is reset to empty at the end.
    SetTodaySource([] { return QDate(2026, 1, 2); });
    std::vector<std::unique_ptr<ConfigItem>> items;
    items.push_back(SampleAntenna().Clone());
    auto cable = CreateConfigItem(ConfigTableType::Cables);
    auto& c = static_cast<CableItem&>(*cable);
    c.Points().Append(CalibrationPoint(1e6, 0.25f));
    c.Points().Append(CalibrationPoint(935.2e6, 3.5f));
    c.UpdateFrequencyRange();
    items.push_back(std::move(cable));
    auto standard = std::make_unique<StandardItem>();
    standard->Curve(0).Append(StandardPoint(1e5, 87.0f, 0.0f));
    standard->Curve(0).Append(StandardPoint(1e6, 87.0f, -1.0f));
    standard->Curve(1).Append(StandardPoint(1e5, 5.0f, 0.5f));
    items.push_back(std::move(standard));
    auto services = std::make_unique<ServiceTableItem>();
    services->Entries().Append(ServiceEntry(87.5e6, 108e6, T("FM radio")));
    items.push_back(std::move(services));
    auto cells = std::make_unique<CellNameTableItem>();
    cells->Entries().Append(CellEntry(0, T("Zero")));
    cells->Entries().Append(CellEntry(511, T("Last")));
    items.push_back(std::move(cells));
    auto setup = std::make_unique<SetupItem>();
    setup->Name().SetText(T("Survey"));
    setup->Date().Set(1, 2, 3);
    setup->Time().Set(4, 5, 6);
    setup->SetSetupData(T("SPECTRUM;RBW 100kHz;REF -20"));
    items.push_back(std::move(setup));

    for (const auto& item : items) {
        QString text = item->FormatText();
        // The instrument answers without the final CR that our texts carry.
        if (item->TableType() != ConfigTableType::Setups) {
            ASSERT_TRUE(text.endsWith(CR));
            text.chop(1);
        }
        auto parsed = Parse(item->TableType(), text);
        ASSERT_TRUE(parsed) << text.toStdString();
        // Comparing the reformatted text checks every token, number forms included, in a single
        // step.
        EXPECT_EQ(parsed->FormatText(), item->FormatText());
    }
    SetTodaySource({});
}

TEST(ConfigText, SetupWithoutNameSendsABlank)
{
    SetupItem setup;
    setup.SetSetupData(T("X"));
    // An empty name is written as a single space, and the unset date and time as 01.01.00 and
    // 00:00:00.
    EXPECT_EQ(setup.FormatText(), T(" ,01.01.00,00:00:00\rX"));
    // WriteParameter puts the slot number and a comma in front of the object text.
    EXPECT_EQ(WriteParameter(3, setup), T("3, ,01.01.00,00:00:00\rX"));
}

namespace {

// name, unused, then five groups A,B,C,D,E.
QString CheckRecord(const std::array<QStringList, 5>& groups)
{
    // Two leading tokens plus five groups of five tokens give 27 tokens per record.
    QStringList tokens{T("My Setup"), T("x")};
    for (const auto& g : groups)
        tokens += g;
    return tokens.join(QLatin1Char(','));
}

// A settled group: with the marker OK it is neither asked about nor changed.
const QStringList kOk{"OK", "1", "Ant", "1", "Ant"};

// Stands in for the dialog. It records how often it was asked, the check and the preselections it
// got, writes picks only into groups that need a choice, and returns the scripted answer.
class ScriptedChooser : public SetupCheckChooser {
public:
    Answer Choose(const SetupCheck& check, std::array<int, kSetupComponentCount>& selections) override
    {
        ++asked;
        seen = check;
        initial = selections;
        for (int g = 0; g < kSetupComponentCount; ++g) {
            if (check.groups[std::size_t(g)].needsChoice)
                selections[std::size_t(g)] = picks[std::size_t(g)];
        }
        return answer;
    }
    Answer answer = Answer::Store;
    std::array<int, kSetupComponentCount> picks{};
    std::array<int, kSetupComponentCount> initial{};
    SetupCheck seen;
    int asked = 0;
};

} // namespace

// A record with one token more or one fewer is not read as a check: EvaluateSetupCheck returns
// false, and ResolveSetupCheck returns None without asking the chooser.
TEST(ConfigSetupCheck, RecordsOfAnotherLengthNeedNoAction)
{
    const QString record = CheckRecord({kOk, kOk, kOk, kOk, kOk});
    SetupCheck check;
    SetupCheckContext context;
    EXPECT_TRUE(EvaluateSetupCheck(record, context, check));
    EXPECT_FALSE(EvaluateSetupCheck(record + T(",extra"), context, check));
    // left(lastIndexOf(',')) drops the final token, leaving 26 tokens.
    EXPECT_FALSE(EvaluateSetupCheck(record.left(record.lastIndexOf(QLatin1Char(','))), context, check));
    ScriptedChooser chooser;
    std::array<int, 5> remembered{};
    EXPECT_EQ(ResolveSetupCheck(1, record + T(",extra"), context, chooser, remembered).kind,
              SetupCheckAction::Kind::None);
    EXPECT_EQ(chooser.asked, 0);
}

TEST(ConfigSetupCheck, AllSettledSendsNothing)
{
    ScriptedChooser chooser;
    std::array<int, 5> remembered{};
    // All five groups are OK, so there is no action and no question.
    const auto action = ResolveSetupCheck(2, CheckRecord({kOk, kOk, kOk, kOk, kOk}), {}, chooser, remembered);
    EXPECT_EQ(action.kind, SetupCheckAction::Kind::None);
    EXPECT_EQ(chooser.asked, 0);
}

TEST(ConfigSetupCheck, MarkerWithoutChoiceRepairsWithoutDialog)
{
    ScriptedChooser chooser;
    std::array<int, 5> remembered{};
    const QStringList standard21{"MISSING", "3", "Std", "21", "Std"};
    const auto action = ResolveSetupCheck(4, CheckRecord({kOk, kOk, standard21, kOk, kOk}), {}, chooser, remembered);
    EXPECT_EQ(chooser.asked, 0);
    EXPECT_EQ(action.kind, SetupCheckAction::Kind::Change);
    // The change record is the slot, then a marker and a number per group. Untouched groups send
    // NOT_SET,0, and the missing standard group sends REPLACED with its fourth token 21, without
    // the chooser being asked.
    EXPECT_EQ(action.parameter, T("4,NOT_SET,0,NOT_SET,0,REPLACED,21,NOT_SET,0,NOT_SET,0"));
}

TEST(ConfigSetupCheck, ChoicesAndTheChangeRecord)
{
    SetupCheckContext context;
    // Offered names per group, with index 0 for antennas and 2 for standards, as the expected
    // choices show.
    context.offeredObjects[0] = QStringList{"Ant A", "Ant B"};
    context.offeredObjects[2] = QStringList{"USR Std"};
    const QStringList missing{"MISSING", "0", "Old", "5", "Older"};
    const QStringList settledNone{"MOVED", "4", "C", "0", "Cable X"};
    SetupCheck check;
    ASSERT_TRUE(EvaluateSetupCheck(CheckRecord({missing, settledNone, missing, kOk, kOk}), context, check));
    EXPECT_EQ(check.outcome, SetupCheck::Outcome::Dialog);
    EXPECT_EQ(check.setupName, T("My Setup"));
    EXPECT_EQ(check.groups[0].expectedText, T("No Antenna/Sensor")); // B = 0
    // Choices begin with a prompt entry, then the none label for antennas, then the offered names,
    // so pick 3 is Ant B.
    EXPECT_EQ(check.groups[0].choices,
              (QStringList{"--- Please select antenna ---", "No Antenna/Sensor", "Ant A", "Ant B"}));
    EXPECT_EQ(check.groups[1].expectedText, T("No Cable")); // settled with D = 0
    EXPECT_FALSE(check.groups[1].needsChoice);
    EXPECT_EQ(check.groups[2].expectedText, T("Old")); // no "none" label for standards
    // Standards have no none label, so pick 1 is USR Std.
    EXPECT_EQ(check.groups[2].choices, (QStringList{"--- Please select standard ---", "USR Std"}));

    ScriptedChooser chooser;
    chooser.picks = {3, 0, 1, 0, 0}; // Ant B, -, USR Std
    // Remembered selections preselect the dialog; 7 lies outside the four antenna choices and
    // falls back to 0, while 1 is kept for the standard.
    std::array<int, 5> remembered = {7, 0, 1, 0, 0};
    const auto action =
        ResolveSetupCheck(9, CheckRecord({missing, settledNone, missing, kOk, kOk}), context, chooser, remembered);
    EXPECT_EQ(chooser.initial[0], 0); // remembered 7 is out of range
    EXPECT_EQ(chooser.initial[2], 1);
    ASSERT_EQ(action.kind, SetupCheckAction::Kind::Change);
    // Antenna pick 3 is sent as REPLACED,2 and standard pick 1 as REPLACED,1; the moved cable
    // group settled with 0 sends NOT_SET,0.
    EXPECT_EQ(action.parameter, T("9,REPLACED,2,NOT_SET,0,REPLACED,1,NOT_SET,0,NOT_SET,0"));
    // The chosen pick is remembered for the next check.
    EXPECT_EQ(remembered[0], 3);

    chooser.picks = {0, 0, 1, 0, 0};
    // Pick 0 is the prompt entry, so these selections can't be stored.
    EXPECT_FALSE(CanStoreSelections(check, chooser.picks));
    // A Delete answer sends only the slot number.
    chooser.answer = SetupCheckChooser::Answer::Delete;
    const auto deletion =
        ResolveSetupCheck(9, CheckRecord({missing, settledNone, missing, kOk, kOk}), context, chooser, remembered);
    EXPECT_EQ(deletion.kind, SetupCheckAction::Kind::Delete);
    EXPECT_EQ(deletion.parameter, T("9"));
}

TEST(ConfigSetupCheck, ServiceGroupWithoutServiceTablesNeedsNoChoice)
{
    SetupCheckContext context;
    // Without service tables the missing service group can't be chosen, so nothing is sent; with
    // them, the same record needs the dialog.
    context.hasServiceTables = false;
    const QStringList missing{"MISSING", "2", "FM", "2", "FM"};
    SetupCheck check;
    ASSERT_TRUE(EvaluateSetupCheck(CheckRecord({kOk, kOk, kOk, missing, kOk}), context, check));
    EXPECT_FALSE(check.groups[3].needsChoice);
    EXPECT_EQ(check.outcome, SetupCheck::Outcome::NothingToSend);
    context.hasServiceTables = true;
    ASSERT_TRUE(EvaluateSetupCheck(CheckRecord({kOk, kOk, kOk, missing, kOk}), context, check));
    EXPECT_EQ(check.outcome, SetupCheck::Outcome::Dialog);
}
