// zevpc-cli db survey-report: the command line, the files it writes and
// its exit codes.
#include "CliRun.h"
#include "PdfText.h"
#include "SurveyDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Each test gets a fresh copy of the survey database; Survey puts "db survey-report" and the index
// path in front of the given options.
class SurveyCliTest : public ::testing::Test {
protected:
    test::CliResult Survey(const QStringList& more)
    {
        return cli.Run(QStringList{QStringLiteral("db"), QStringLiteral("survey-report"), data.index} + more);
    }

    test::SurveyDatabase data;
    test::Cli cli;
};

// Reads the report identifier from the first output line: the second space-separated word with its
// last character dropped, so the word "0123456789ab:" gives "0123456789ab". Any other first line
// gives an empty string.
QString IdentifierOf(const test::CliResult& result)
{
    const QString line = result.Lines().value(0);
    return line.startsWith(QLatin1String("Report ")) ? line.section(' ', 1, 1).chopped(1) : QString();
}

} // namespace

TEST_F(SurveyCliTest, WritesEveryOutputAndTheSameIdentifierTwice)
{
    const QString pdf = data.Path("s.pdf");
    const QString html = data.Path("s.html");
    const QString csv = data.Path("s.csv");
    const QStringList arguments{"--title", "Survey <script>", "--site", "Mainstreet 5", "--operator", "R. Surveyor",
                                "--index", "2", "6", "--pdf", pdf, "--html", html, "--csv", csv};
    const test::CliResult first = Survey(arguments);
    ASSERT_EQ(first.exitCode, 0) << qPrintable(first.err);
    EXPECT_TRUE(first.out.contains(QStringLiteral("2 datasets"))) << qPrintable(first.out);
    const QString identifier = IdentifierOf(first);
    // The identifier has 12 characters, as the report tests also require of its hex form.
    EXPECT_EQ(identifier.size(), 12) << qPrintable(first.out);
    const QString text = test::PdfText(pdf);
    // The PDF shows the title's markup as plain text, while the HTML check below expects it
    // escaped.
    EXPECT_TRUE(text.contains(QStringLiteral("Survey <script>")));
    EXPECT_TRUE(text.contains(identifier));
    EXPECT_TRUE(text.contains(QStringLiteral("3.1 Dataset 2: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("3.2 Dataset 6: ")));
    // Row 1 was not chosen, so no section may name it.
    EXPECT_FALSE(text.contains(QStringLiteral("Dataset 1: ")));
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("<h1>Survey &lt;script&gt;</h1>"));
    EXPECT_TRUE(QFileInfo::exists(csv));

    // The same command run again must give the same identifier, because the identifier depends
    // only on the content.
    const test::CliResult second = Survey(arguments);
    ASSERT_EQ(second.exitCode, 0) << qPrintable(second.err);
    EXPECT_EQ(IdentifierOf(second), identifier);
}

TEST_F(SurveyCliTest, BadCommandLinesAreRefusedWithUsage)
{
    const QString pdf = data.Path("x.pdf");
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // Each bad command line must fail with exit code 2 and the matching message.
    const Case cases[] = {
        {{}, "Usage: zevpc-cli db survey-report DB.zvd"},
        {{"--index", "--pdf", pdf}, "Usage: zevpc-cli db survey-report DB.zvd"},
        {{"--index", "7", "--pdf", pdf}, "no dataset in row 7"},
        {{"--calibration-months", "two", "--pdf", pdf}, "--calibration-months needs a number of months from 1"},
        {{"--calibration-months", "0", "--pdf", pdf}, "--calibration-months needs a number of months from 1"},
        {{"--title", "--pdf", pdf}, "--title needs a value"},
    };
    for (const Case& c : cases) {
        const test::CliResult result = Survey(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << qPrintable(c.arguments.join(' '));
        EXPECT_TRUE(result.err.contains(QLatin1String(c.message))) << qPrintable(result.err);
        // All cases share one PDF path, so this also shows that no earlier case left a file
        // behind.
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
}

TEST_F(SurveyCliTest, UnreadableDatasetStillGivesTheReportButFails)
{
    // Overwrites the first dataset file (row 1, the SPEC dataset), so it can no longer be read.
    QFile broken(data.files[0]);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a dataset");
    broken.close();
    const QString pdf = data.Path("u.pdf");
    const test::CliResult result = Survey({"--pdf", pdf});
    // Exit code 1, but the PDF is still written, and its appendix lists the unreadable row.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("1 datasets could not be read"))) << qPrintable(result.err);
    const QString text = test::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("4. Appendix")));
    // Row 1 begins an appendix line, followed by the start of its header summary.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n\\s*1\\s+SPEC, C_ALL"))))
        << qPrintable(text);
}

TEST_F(SurveyCliTest, MissingDatabaseFailsWithItsMessage)
{
    // The database path does not exist: the run must fail with a message on stderr and must not
    // create the PDF.
    const test::CliResult result = cli.Run({"db", "survey-report", data.Path("none.zvd"), "--pdf", data.Path("n.pdf")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(result.err.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(data.Path("n.pdf")));
}
