/*
 * Tests reading instrument text. This covers splitting answers into fields, the number and count
 * rules, and list-entry header lines in short and extended form. It also covers full bodies of
 * every type in versions 1 to 3 built by the fixture, broken bodies that must fail, live answers
 * that carry no parameters, and correction of linear UTAB history from old firmware. Each
 * parameterised suite keeps its cases in a small struct with a PrintTo, so a failure names the
 * type, version or text that broke.
 */
#include "DatasetFixtures.h"

#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetText.h"
#include "data/DatasetTypes.h"
#include "data/FieldCursor.h"
#include "data/ListData.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"

#include "config/FieldText.h"

#include <gtest/gtest.h>

using namespace zev;
namespace fx = zev::fixture;

namespace {

// Turns Latin-1 literals into a QStringList so the field tables below stay on a few lines.
QStringList L(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items)
        list.append(QLatin1String(item));
    return list;
}

} // namespace

TEST(FieldCursorTest, SplitsAtCommasAndCarriageReturns)
{
    // Both ',' and '\r' end a field. The two trailing commas add two empty fields, giving five,
    // while empty text has no fields at all.
    FieldCursor fields(QStringLiteral("a,b\rc,,"));
    EXPECT_EQ(fields.Count(), 5);
    QString text;
    for (const char* expected : {"a", "b", "c", "", ""}) {
        ASSERT_TRUE(fields.NextText(text));
        EXPECT_EQ(text, QLatin1String(expected));
    }
    EXPECT_FALSE(fields.NextText(text));
    EXPECT_EQ(FieldCursor(QString()).Count(), 0);
}

TEST(FieldCursorTest, NumberRuleAgreesWithTheElementRule)
{
    const char* inputs[] = {"0", "0.0", "+0", "-0.0e3", "0e5", "", "x", "0x", "abc", "1,5", " 2.5 ",
                            "-3e-2", "12abc", "1e400", ".5", "5.", "+", "-", "00.00", "0d", "\xC3\xA9"};
    // ParseNumberField must accept exactly the inputs ParseRealText accepts and produce the same
    // double. The inputs cover signs, exponents, bare dots, overflow, a comma decimal and a
    // non-Latin character.
    for (const char* input : inputs) {
        const QString text = QString::fromUtf8(input);
        double expected = -1;
        double actual = -1;
        const bool expectedOk = ParseRealText(text, expected);
        EXPECT_EQ(ParseNumberField(text, actual), expectedOk) << input;
        if (expectedOk) {
            EXPECT_EQ(actual, expected) << input;
        }
    }
    std::int64_t count = 0;
    EXPECT_TRUE(ParseCountField(u"000", count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(ParseCountField(u"", count));
    EXPECT_FALSE(ParseCountField(u"-1", count));
    EXPECT_FALSE(ParseCountField(u"x", count));
    // Counts read the leading digits after leading spaces, so " 12abc" gives 12. Empty text, a
    // minus sign and a non-digit start fail.
    EXPECT_TRUE(ParseCountField(u" 12abc", count));
    EXPECT_EQ(count, 12);
}

// Setting extended picks the six-field list entry (sub count first, comment last) over the
// four-field short one. The sub count and comment are checked only when the case expects success.
struct HeaderCase {
    const char* text;
    bool extended;
    bool ok;
    int subs;
    const char* comment;
};

// gtest calls this to print a case in failure messages, showing the text and which form was used.
void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.text << (c.extended ? " (extended)" : " (short)");
}

class HeaderLineTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderLineTest, ParsesListEntries)
{
    const HeaderCase& c = GetParam();
    CDatasetHeader header;
    ASSERT_EQ(ParseHeaderLine(header, QLatin1String(c.text), c.extended), c.ok) << c.text;
    if (!c.ok)
        return;
    EXPECT_EQ(header.SubCount(), c.subs);
    EXPECT_EQ(header.Comment(), QLatin1String(c.comment));
    // After a successful parse, the first sub date-time equals the header's date-time and no
    // sub-dataset is selected.
    EXPECT_TRUE(header.HasSubDateTimes());
    EXPECT_EQ(header.SubDateTimeAt(0).value, header.DateTime());
    EXPECT_FALSE(header.AnySubSelected());
}

// Fields past the comment fail, so a comment cannot contain commas. A LIST entry with a leading
// 50000 still yields one sub-dataset. A sub count of 0, type XYZ, store mode NONE, day 00 and hour
// 24 all fail.
INSTANTIATE_TEST_SUITE_P(
    Entries, HeaderLineTest,
    ::testing::Values(HeaderCase{"SPEC,MAN,12.03.07,10:20:30", false, true, 1, ""},
                      HeaderCase{"SPEC,MAN,12.03.07,10:20:30,x", false, false, 0, ""},
                      HeaderCase{"SPEC,MAN,12.03.07", false, false, 0, ""},
                      // a six-field entry on firmware 1.4, a four-field one on 1.5
                      HeaderCase{"3,TAB,C_FIRST,01.02.07,10:00:00,hello", false, false, 0, ""},
                      HeaderCase{"SPEC,MAN,12.03.07,10:20:30", true, false, 0, ""},
                      HeaderCase{"3,TAB,C_FIRST,31.02.07,23:59:59,hello", true, true, 3, "hello"},
                      HeaderCase{"3,TAB,C_FIRST,01.02.07,10:00:00,a,b", true, false, 0, ""},
                      HeaderCase{"3,TAB,C_FIRST,01.02.07,10:00:00,a,b,c", true, false, 0, ""},
                      HeaderCase{"50000,LIST,AUTO_N,01.02.07,10:00:00,long list", true, true, 1, "long list"},
                      HeaderCase{"0,SPEC,MAN,01.02.07,10:00:00,", true, false, 0, ""},
                      HeaderCase{"2,XYZ,MAN,01.02.07,10:00:00,", true, false, 0, ""},
                      HeaderCase{"2,SPEC,NONE,01.02.07,10:00:00,", true, false, 0, ""},
                      HeaderCase{"VAL,MAN,00.01.05,10:00:00", false, false, 0, ""},
                      HeaderCase{"VAL,MAN,01.01.05,24:00:00", false, false, 0, ""}));

TEST(HeaderLineTest, RefusesAHeaderThatAlreadyHasSubDatasets)
{
    CDatasetHeader header;
    // A second parse into a header that already has sub-datasets is refused.
    ASSERT_TRUE(ParseHeaderLine(header, QStringLiteral("SPEC,MAN,12.03.07,10:20:30"), false));
    EXPECT_FALSE(ParseHeaderLine(header, QStringLiteral("SPEC,MAN,12.03.07,10:20:30"), false));
}

namespace {

// Data fields of each type in the old (version 1) and the new layout.
QStringList DataFields(int type, int version)
{
    // Versions 2 and 3 share one layout, and only version 1 differs.
    const bool v1 = version == 1;
    switch (type) {
    case fx::Spec:
        // Version 1 SPEC sends resolution, count and values. Later versions put spatial averages
        // and the average and overdrive flags first.
        return v1 ? L({"50", "3", "1.5", "-2", "0"}) : L({"2", "AV", "MAX_OV", "50", "3", "1.5", "-2", "0"});
    case fx::Tab:
        // Version 1 TAB sends each service as four fields: value, name, lower and upper frequency.
        // Later versions add a noise field after the value and after the total and others values,
        // and put spatial averages and the two flags in front.
        return v1 ? L({"10.5", "3.5", "2", "1", "GSM", "9e8", "9.6e8", "2", "UMTS", "2.1e9", "2.2e9"})
                  : L({"1", "OK", "OV", "10.5", "LOW", "3.5", "OK", "2", "1", "OK", "GSM", "9e8", "9.6e8", "2",
                       "UNCHECKED", "UMTS", "2.1e9", "2.2e9"});
    case fx::List:
        return v1 ? L({"0.5", "2", "1.5", "OV", "AV", "2.5", "OK", "OK"})
                  : L({"0.5", "2", "1.5", "AV", "OV", "LOW", "2.5", "OK", "OK", "OK"});
    case fx::Val:
        return v1 ? L({"7.5", "2", "0", "1", "AV", "OK", "OK", "1", "2", "OK", "OV", "LOW"})
                  : L({"4", "OK", "OK", "7.5", "LOW", "2", "0", "1", "AV", "OK", "OK", "1", "2", "OK", "OV", "LOW"});
    default:
        // Only the UTAB prefix differs by version. The two cells (code, two numbers, name, Yes/No)
        // and the one history group (two numbers, two flags) follow in every version.
        return (v1 ? L({"1", "2", "3", "4"}) : L({"AV", "OV", "1", "2", "3", "OK", "4", "LOW"}))
            + L({"2", "12", "1.5", "2.5", "CellA", "Yes", "511", "3", "4", "CellB", "No", "1", "0.5", "0.0005", "OK",
                 "OK"});
    }
}

struct BodyCase {
    int type;
    int version;
};

void PrintTo(const BodyCase& c, std::ostream* os)
{
    *os << fx::Keyword(c.type) << " version " << c.version;
}

} // namespace

class DatasetBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(DatasetBodyTest, ParsesEveryTypeInEveryVersion)
{
    const auto [type, version] = GetParam();
    const QString text = fx::Body(type, version, DataFields(type, version));
    // The type guessed from the text alone must match before the body is parsed.
    ASSERT_EQ(DatasetTypeOfText(text, version), type);
    auto content = ParseDatasetBody(text, version);
    ASSERT_NE(content, nullptr) << qPrintable(text);
    EXPECT_EQ(content->TypeMask(), type);
    // The parameters are exactly the newest version's rows; no legacy rows.
    EXPECT_EQ(content->Parameters().Size(), std::size_t(ParameterCountOfType(type)));
    // AverageFlag is a legacy row and must not appear among the parsed parameters.
    EXPECT_EQ(content->Parameter(label::AverageFlag), nullptr);
    EXPECT_EQ(content->Parameters().Text(label::StoreMode), QStringLiteral("C_ALL"));
    EXPECT_EQ(content->Parameters().Text(label::AntennaCalibrationDate), QStringLiteral("05.06.07"));
    EXPECT_EQ(content->Comment(), QStringLiteral("field comment"));
    EXPECT_EQ(content->DateTime(), MakeDatasetDateTime(QDate(2007, 3, 12), QTime(10, 20, 30)));

    const bool v1 = version == 1;
    if (type != fx::List) {
        // Version 1 sends the flags as parameters "OK" and "MAX_OV".
        EXPECT_EQ(content->AverageFlag(), v1 ? 1 : (type == fx::Spec || type == fx::Utab ? 0 : 1));
        EXPECT_EQ(content->OverdriveFlag(), v1 ? 2 : (type == fx::Spec ? 2 : type == fx::Tab || type == fx::Utab ? 0 : 1));
    }
    if (v1 && (type == fx::Tab || type == fx::Spec || type == fx::Utab)) {
        // These version 1 bodies are expected to read AverageType NUMBER and AverageTime 60.
        EXPECT_EQ(content->Parameters().Text(label::AverageType), QStringLiteral("NUMBER"));
        EXPECT_EQ(content->Parameters().Text(label::AverageTime), QStringLiteral("60"));
    }
    switch (type) {
    case fx::Spec: {
        const auto& spec = static_cast<const CSpecData&>(*content);
        EXPECT_EQ(spec.Resolution(), 50.0);
        EXPECT_EQ(spec.Values(), (std::vector<float>{1.5f, -2.0f, 0.0f}));
        EXPECT_EQ(spec.SpatialAverages(), v1 ? 0 : 2);
        break;
    }
    case fx::Tab: {
        const auto& tab = static_cast<const CTabData&>(*content);
        ASSERT_EQ(tab.Services().size(), 2u);
        EXPECT_EQ(tab.Services()[1].serviceName, QStringLiteral("UMTS"));
        EXPECT_EQ(tab.Services()[1].upperFrequency, 2.2e9);
        EXPECT_EQ(tab.Services()[0].noiseFlag, v1 ? 0 : 2);
        EXPECT_EQ(tab.TotalNoiseFlag(), v1 ? 0 : 1);
        EXPECT_FLOAT_EQ(tab.Others(), 3.5f);
        if (v1) {
            // A version 1 TAB reads Rbw 0, noise factor 0 and threshold OFF. Later versions carry
            // the fixture's Rbw of 200000.
            EXPECT_EQ(tab.Parameters().Text(label::Rbw), QStringLiteral("0"));
            EXPECT_EQ(tab.Parameters().Text(label::NoiseThresholdFactor), QStringLiteral("0"));
            EXPECT_EQ(tab.Parameters().Text(label::NoiseThreshold), QStringLiteral("OFF"));
        } else {
            EXPECT_EQ(tab.Parameters().Text(label::Rbw), QStringLiteral("200000"));
        }
        break;
    }
    case fx::List: {
        const auto& list = static_cast<const CListData&>(*content);
        ASSERT_EQ(list.Records().size(), 2u);
        // Version 1 sends the overdrive flag first: "OV","AV".
        EXPECT_EQ(list.Records()[0].overdriveFlag, 0);
        EXPECT_EQ(list.Records()[0].averageFlag, 0);
        EXPECT_EQ(list.Records()[0].noiseFlag, v1 ? 0 : 1);
        EXPECT_EQ(list.Records()[1].noiseFlag, v1 ? 0 : 2);
        break;
    }
    case fx::Val: {
        const auto& val = static_cast<const CValData&>(*content);
        EXPECT_FLOAT_EQ(val.Value(), 7.5f);
        EXPECT_EQ(val.ValueNoiseFlag(), v1 ? 0 : 1);
        ASSERT_EQ(val.History().size(), 2u);
        EXPECT_EQ(val.History()[1].overdriveFlag, 0);
        EXPECT_EQ(val.History()[1].noiseFlag, 1);
        break;
    }
    default: {
        const auto& utab = static_cast<const CUtabData&>(*content);
        ASSERT_EQ(utab.Cells().size(), 2u);
        EXPECT_EQ(utab.Cells()[1].scramblingCode, 511);
        EXPECT_EQ(utab.Cells()[1].selected, 1);
        EXPECT_FLOAT_EQ(utab.AnalogMax(), 4.0f);
        ASSERT_EQ(utab.History().size(), 1u);
        // Firmware V1.5.7 in the parameters: no linear correction.
        EXPECT_FLOAT_EQ(utab.History()[0].value, 0.0005f);
        break;
    }
    }
}

// Covers each of the five types in versions 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(TypesAndVersions, DatasetBodyTest,
                         ::testing::Values(BodyCase{fx::Spec, 1}, BodyCase{fx::Spec, 2}, BodyCase{fx::Spec, 3},
                                           BodyCase{fx::Tab, 1}, BodyCase{fx::Tab, 2}, BodyCase{fx::Tab, 3},
                                           BodyCase{fx::List, 1}, BodyCase{fx::List, 2}, BodyCase{fx::List, 3},
                                           BodyCase{fx::Val, 1}, BodyCase{fx::Val, 2}, BodyCase{fx::Val, 3},
                                           BodyCase{fx::Utab, 1}, BodyCase{fx::Utab, 2}, BodyCase{fx::Utab, 3}));

struct BrokenBody {
    int type;
    int version;
    const char* data;
};

void PrintTo(const BrokenBody& c, std::ostream* os)
{
    *os << fx::Keyword(c.type) << " version " << c.version << ": " << c.data;
}

class BrokenBodyTest : public ::testing::TestWithParam<BrokenBody> {};

TEST_P(BrokenBodyTest, CountAndFieldViolationsFail)
{
    const BrokenBody& c = GetParam();
    const QString text = fx::Body(c.type, c.version, QString::fromLatin1(c.data).split(QLatin1Char(',')));
    auto content = CreateData(c.type);
    // Parsing into a fresh content of the case's type, as a full body and not a live answer, must
    // fail.
    EXPECT_FALSE(ParseDatasetText(*content, text, c.version, false)) << c.data;
}

// Remaining cases: the version 1 SPEC announces 3 values but has 2; the version 1 TAB has a stray
// field that leaves a partial service; the version 1 LIST has an extra field after its one record;
// the version 2 LIST has a count of -1; the UTAB with "Maybe" is neither Yes nor No; the version 3
// UTAB announces two history groups but holds one.
INSTANTIATE_TEST_SUITE_P(
    Violations, BrokenBodyTest,
    ::testing::Values(BrokenBody{fx::Spec, 3, "2,AV,OV,50,4,1,2,3"},      // count one more than the values
                      BrokenBody{fx::Spec, 3, "2,AV,OV,50,3,1,2,3,"},     // trailing separator: one field too many
                      BrokenBody{fx::Spec, 3, "2,AV,OV,50,3,1,x,3"},      // "x" is no number
                      BrokenBody{fx::Spec, 3, "2,AV,OV,50,99999999999999,1"}, // huge count, nothing allocated
                      BrokenBody{fx::Spec, 3, "1000000,AV,OV,50,1,1"},    // spatial averages above 999999
                      BrokenBody{fx::Spec, 1, "50,3,1,2"},
                      BrokenBody{fx::Tab, 1, "1,2,1,5,GSM,1,2,extra"},
                      BrokenBody{fx::Tab, 2, "1,OK,OK,1,OK,2,OK,1,5,GSM,1,2"}, // 4 fields per service in version 2
                      BrokenBody{fx::Tab, 2, "1,OK,OK,1,OK,2,OK,1,5,OK,NAME-LONGER-THAN-15,1,2"},
                      BrokenBody{fx::List, 1, "0.5,1,1,OK,OK,LOW"},
                      BrokenBody{fx::List, 2, "0.5,-1"},
                      BrokenBody{fx::Val, 2, "4,OK,OK,7.5,LOW,1,0,1,AV,OK"}, // history group without noise
                      BrokenBody{fx::Utab, 2, "AV,OV,1,2,3,OK,4,OK,2,1,1,1,A,Yes"}, // cells need 5n fields
                      BrokenBody{fx::Utab, 2, "AV,OV,1,2,3,OK,4,OK,1,512,1,1,A,Yes,0"}, // code above 511
                      BrokenBody{fx::Utab, 2, "AV,OV,1,2,3,OK,4,OK,1,5,1,1,A,Maybe,0"},
                      BrokenBody{fx::Utab, 3, "AV,OV,1,2,3,OK,4,OK,0,2,1,1,OK,OK"}));

TEST(DatasetBodyTest, AcceptsWrittenZerosAndAnEmptySpectrum)
{
    CSpecData spec;
    // Zeros in any spelling are accepted, and a count of 0 gives an empty spectrum rather than a
    // failure.
    ASSERT_TRUE(ParseDatasetText(spec, fx::Body(fx::Spec, 3, L({"0", "OK", "OK", "0.0", "2", "0", "0.0"})), 3, false));
    EXPECT_EQ(spec.Values(), (std::vector<float>{0.0f, 0.0f}));
    CSpecData empty;
    EXPECT_TRUE(ParseDatasetText(empty, fx::Body(fx::Spec, 3, L({"0", "OK", "OK", "10", "0"})), 3, false));
    EXPECT_TRUE(empty.Values().empty());
}

TEST(DatasetBodyTest, VersionZeroAndAnotherTypeFail)
{
    const QString text = fx::Body(fx::Spec, 3, DataFields(fx::Spec, 3));
    CSpecData spec;
    // Version 0 is refused. SPEC text parsed into a TAB content is also refused.
    EXPECT_FALSE(ParseDatasetText(spec, text, 0, false));
    CTabData tab;
    EXPECT_FALSE(ParseDatasetText(tab, text, 3, false));
    EXPECT_EQ(ParseDatasetBody(text, 0), nullptr);
}

TEST(DatasetBodyTest, TheCommentOfTheListEntryReplacesTheField)
{
    const QString comment = QStringLiteral("a comment, with a comma, longer than forty characters in all");
    // The comment passed in from the list entry replaces the body's comment field whole, with its
    // commas and length intact.
    auto content = ParseDatasetBody(fx::Body(fx::Val, 3, DataFields(fx::Val, 3)), 3, &comment);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Comment(), comment);
}

TEST(DatasetBodyTest, LiveAnswersCarryOnlyTheData)
{
    CSpecData spec;
    // A live answer holds only the data fields, so no parameters are added. Here spatial averages
    // are 3 and "OV" gives overdrive 0.
    ASSERT_TRUE(ParseDatasetText(spec, QStringLiteral("3,OK,OV,25,2,1,2"), 3, true));
    EXPECT_EQ(spec.SpatialAverages(), 3);
    EXPECT_EQ(spec.OverdriveFlag(), 0);
    EXPECT_EQ(spec.Values().size(), 2u);
    EXPECT_EQ(spec.Parameters().Size(), 0u);

    CValData val; // version 1: no flags in the text; they read "OK"
    ASSERT_TRUE(ParseDatasetText(val, QStringLiteral("12.5"), 1, true));
    EXPECT_EQ(val.AverageFlag(), 1);
    EXPECT_EQ(val.OverdriveFlag(), 1);
    EXPECT_TRUE(val.History().empty());

    CUtabData utab; // no history in a live answer
    ASSERT_TRUE(ParseDatasetText(utab, QStringLiteral("OK,OK,1,2,3,OK,4,OK,1,7,1,2,C,No"), 2, true));
    EXPECT_EQ(utab.Cells().size(), 1u);
    // A live answer with version 0 is refused just like a body.
    EXPECT_FALSE(ParseDatasetText(utab, QStringLiteral("OK,OK,1,2,3,OK,4,OK,1,7,1,2,C,No"), 0, true));
}

TEST(DatasetBodyTest, LinearUtabHistoryOfOldFirmwareIsCorrectedOnce)
{
    // Swapping the firmware text for V1.5.6 marks the history as linear for old firmware.
    const QString linear = fx::Body(fx::Utab, 2, DataFields(fx::Utab, 2)).replace(QStringLiteral("V1.5.7"),
                                                                                QStringLiteral("V1.5.6"));
    auto corrected = ParseDatasetBody(linear, 2);
    ASSERT_NE(corrected, nullptr);
    // "Extr. Pol" ON with factor 2: 0.0005 W x 2 = 1 mW = 0 dBm.
    EXPECT_NEAR(static_cast<const CUtabData&>(*corrected).History()[0].value, 0.0, 1e-5);
    // Correction raises the version to 3. With V1.5.7 the version stays 2 and the stored 0.0005 is
    // kept as it is.
    EXPECT_EQ(corrected->Version(), 3);

    auto untouched = ParseDatasetBody(fx::Body(fx::Utab, 2, DataFields(fx::Utab, 2)), 2);
    ASSERT_NE(untouched, nullptr);
    EXPECT_FLOAT_EQ(static_cast<const CUtabData&>(*untouched).History()[0].value, 0.0005f);
    EXPECT_EQ(untouched->Version(), 2);
}
