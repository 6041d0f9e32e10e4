/*
 * Covers the protocol helpers the link shares: splitting answers into fields, a command's display
 * text and wire line, and whether a line splits or is a query. It also covers firmware version
 * parsing, error texts and the table of command names. Most tests run table-driven cases against
 * these free functions.
 */
#include "link/CommandNames.h"
#include "link/Protocol.h"
#include "link/RemoteCommand.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zev;

struct SplitCase {
    QString text;
    QString separators;
    QStringList fields;
};

TEST(SplitFields, SplitsAtEverySeparatorKeepingEmptyFields)
{
    // Every separator character ends a field, so a trailing separator yields an empty last field,
    // while an empty text yields no fields at all.
    const SplitCase cases[] = {
        {"20,noData,", ",", {"20", "noData", ""}},
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {}},
        {",", ",", {"", ""}},
        {"a,b\rc", ",\r", {"a", "b", "c"}},
        {"single", ",", {"single"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitFields(c.text, c.separators), c.fields) << c.text.toStdString();
}

TEST(SplitFields, KeepsFieldsLongerThanTheCollectionBuffer)
{
    const QString longField(10000, QLatin1Char('x'));
    const QStringList fields = SplitFields(longField + ",y", ",");
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0], longField);
}

TEST(CommandDisplayText, ShowsNameAndFirstParameters)
{
    RemoteCommand readOut(nullptr, cmd::DL_DATA_Q, "12,3,0", true, false);
    // Only the first two parameters are shown; without this setting the mode case below shows its
    // parameter, and zero shows the name alone.
    readOut.shownParameterCount = 2;
    EXPECT_EQ(CommandDisplayText(readOut), "DL_DATA? 12,3");

    RemoteCommand mode(nullptr, cmd::MODE, "SPECTRUM", true, false);
    EXPECT_EQ(CommandDisplayText(mode), "MODE SPECTRUM");

    RemoteCommand query(nullptr, cmd::DEV_ID_Q, "", true, false);
    EXPECT_EQ(CommandDisplayText(query), "DEV_ID?");

    RemoteCommand hidden(nullptr, cmd::MODE, "SPECTRUM", true, false);
    hidden.shownParameterCount = 0;
    EXPECT_EQ(CommandDisplayText(hidden), "MODE");
}

struct VersionCase {
    QString text;
    bool ok;
    int major, minor, patch;
};

TEST(ParseFirmwareVersion, DropsTheLeadingLetterAndNeedsThreeNumbers)
{
    const VersionCase cases[] = {
        {"V1.4.0", true, 1, 4, 0},
        {"V1.5.7", true, 1, 5, 7},
        {"V10.0.12", true, 10, 0, 12},
        {"V1.x.0", false, 0, 0, 0},
        {"1.4.0", false, 0, 0, 0}, // the first character is always dropped
        {"V1.4", false, 0, 0, 0},
        {"V.4.0", false, 0, 0, 0},
        {"V1.00.0", false, 0, 0, 0}, // zero must be written "0"
        {"", false, 0, 0, 0},
    };
    for (const VersionCase& c : cases) {
        // Starting from -1 makes a parse that leaves an output unset show up as a mismatch.
        int major = -1, minor = -1, patch = -1;
        EXPECT_EQ(ParseFirmwareVersion(c.text, major, minor, patch), c.ok) << c.text.toStdString();
        if (c.ok) {
            EXPECT_EQ(major, c.major);
            EXPECT_EQ(minor, c.minor);
            EXPECT_EQ(patch, c.patch);
        }
    }
}

TEST(CommandLine, UpperCasesTheNameOnlyAndEndsWithTerminator)
{
    EXPECT_EQ(BuildCommandLine(cmd::MODE, "SPECTRUM"), QByteArray("MODE SPECTRUM;"));
    EXPECT_EQ(BuildCommandLine(cmd::MODE, "spectrum"), QByteArray("MODE spectrum;"));
    EXPECT_EQ(BuildCommandLine(cmd::DEV_ID_Q, ""), QByteArray("DEV_ID?;"));
    // The REMOTE name itself begins with the terminator, as Find(";REMOTE") below shows, so its
    // line starts with ';'.
    EXPECT_EQ(BuildCommandLine(cmd::REMOTE, "ON"), QByteArray(";REMOTE ON;"));
    // Parameters go out as 8-bit text: the ü becomes the single byte FC.
    EXPECT_EQ(BuildCommandLine(cmd::DL_COMMENT, QString::fromUtf8("3,Messpunkt Kühlturm")),
              QByteArray("DL_COMMENT 3,Messpunkt K\xFChlturm;"));
}

TEST(CommandLine, OnlyTheTerminatorSplitsALine)
{
    EXPECT_TRUE(SplitsCommandLine("x;SU_CLR_ALL"));
    EXPECT_TRUE(SplitsCommandLine(";"));
    EXPECT_TRUE(SplitsCommandLine(QString::fromUtf8("K\u00fchl;turm")));
    EXPECT_FALSE(SplitsCommandLine(""));
    EXPECT_FALSE(SplitsCommandLine("3,Lab bench"));
    // Lines of an object text are separated by CR inside one command.
    EXPECT_FALSE(SplitsCommandLine("S1,Srv,1\r1e+08,2e+08,FM"));
}

TEST(CommandLine, QueryIsDecidedByTheFirstQuestionMarkOrBlank)
{
    EXPECT_TRUE(IsQuery(cmd::MODE_Q));
    EXPECT_FALSE(IsQuery(cmd::MODE));
    EXPECT_FALSE(IsQuery(cmd::REMOTE));
    // The blank comes before the question mark, so this is not a query.
    EXPECT_FALSE(IsQuery("X ?"));
    EXPECT_TRUE(IsQuery("X? Y"));
}

TEST(ErrorCodeText, LooksUpTheTableAndFallsBackToTheInternalError)
{
    EXPECT_EQ(ErrorCodeText(413), "Communication problem\n(Error 413 - command is not supported in selected mode).");
    EXPECT_EQ(ErrorCodeText(421),
              "Please wait, MR search is in progress\n(Error 421 - command not accepted during MR search).");
    // Codes outside the table, including zero and negative ones, all fall back to the internal
    // error text.
    for (int unknown : {0, 400, 416, 430, -3})
        EXPECT_EQ(ErrorCodeText(unknown), "Unable to continue current task due to an internal error.") << unknown;
}

TEST(CommandNames, EveryNameOnceAndFoundByText)
{
    std::set<std::string> seen;
    for (const char* name : cmd::AllNames()) {
        EXPECT_TRUE(seen.insert(name).second) << name;
        // EXPECT_EQ compares char pointers here, so Find must return the table's own pointer, not
        // merely equal text.
        EXPECT_EQ(cmd::Find(name), name);
    }
    // 164 names, each listed once.
    EXPECT_EQ(seen.size(), 164u);
    EXPECT_EQ(cmd::Find(";REMOTE"), cmd::REMOTE);
    EXPECT_EQ(cmd::Find("NO_SUCH?"), nullptr);
}
