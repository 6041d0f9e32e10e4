// The printed report of configuration and library documents, written as PDF
// in process and by "zevpc-cli config print", read back with pdftotext.
#include "CliRun.h"
#include "PdfText.h"

#include "config/AntennaItem.h"
#include "config/CellNameTableItem.h"
#include "config/ConfigDocument.h"
#include "config/ServiceTableItem.h"
#include "config/SetupItem.h"
#include "config/StandardItem.h"
#include "config/report/ConfigReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;

namespace {

// One object of every table, each with a few entries.
void FillEveryTable(CAbstractConfigDoc& document)
{
    // Antenna rows are imported as frequency and factor pairs; factors typed without a unit are
    // accepted.
    auto antenna = std::make_unique<AntennaItem>();
    antenna->LongName().SetText(QStringLiteral("Field Probe North"));
    antenna->ImportEntries({QStringLiteral("100 MHz"), QStringLiteral("31.5"), QStringLiteral("3 GHz"),
                            QStringLiteral("42")});
    document.AddItem(std::move(antenna));
    auto cable = std::make_unique<CableItem>();
    cable->LongName().SetText(QStringLiteral("Feed Line 5m"));
    cable->ImportEntries({QStringLiteral("1 MHz"), QStringLiteral("0.25"), QStringLiteral("2 GHz"),
                          QStringLiteral("3.125")});
    document.AddItem(std::move(cable));
    auto standard = std::make_unique<StandardItem>();
    standard->LongName().SetText(QStringLiteral("Site Limit"));
    // One frequency, value and steepness triple goes into list 0 of the standard.
    standard->ImportEntries({QStringLiteral("1 MHz"), QStringLiteral("87 V/m"), QStringLiteral("0")}, 0);
    document.AddItem(std::move(standard));
    auto services = std::make_unique<ServiceTableItem>();
    services->LongName().SetText(QStringLiteral("Band Plan"));
    services->ImportEntries({QStringLiteral("925 MHz"), QStringLiteral("960 MHz"), QStringLiteral("GSM Down")});
    document.AddItem(std::move(services));
    auto cells = std::make_unique<CellNameTableItem>();
    cells->LongName().SetText(QStringLiteral("Town Cells"));
    cells->ImportEntries({QStringLiteral("117"), QStringLiteral("Tower Hill")});
    document.AddItem(std::move(cells));
    auto setup = std::make_unique<SetupItem>();
    setup->Name().SetText(QStringLiteral("Roof Survey"));
    // Date and time are set from text, and the report is expected to print the time back as typed.
    setup->Date().SetFromText(QStringLiteral("24.12.09"));
    setup->Time().SetFromText(QStringLiteral("10:20:30"));
    document.AddItem(std::move(setup));
}

// The text with runs of blanks squeezed to one, so layout columns compare
// as plain words, and ligatures ("fi") as their letters.
QString Squeezed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC)
        .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// The report must show these section headings in this order.
const char* const kHeadings[] = {"1. Antennas",         "2. Cables",         "3. Standards",
                                 "4. Service Tables", "5. Cell Name Tables", "6. Setups"};

} // namespace

TEST(ConfigReportTest, ConfigurationPrintsTitleVersionAndSixSectionsWithValues)
{
    QTemporaryDir dir;
    CConfigDoc config;
    FillEveryTable(config);
    const QString pdf = dir.filePath(QStringLiteral("config.pdf"));
    // false keeps the factor view; the given version string must appear in the printed report.
    const PdfResult result = WriteConfigReportPdf(pdf, config, QStringLiteral("4.5.6"), false);
    ASSERT_TRUE(result.ok) << result.errorText.toStdString();
    // Squeezing blanks lets table rows laid out in columns be matched as single-spaced words.
    const QString text = Squeezed(test::PdfText(pdf));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("ZEV-PC Device Configuration")));
    EXPECT_TRUE(text.contains(QStringLiteral("ZEV-PC Version 4.5.6")));
    // at holds the position of the last heading found, so each search starts after it.
    qsizetype at = 0;
    for (const char* heading : kHeadings) {
        const qsizetype found = text.indexOf(QLatin1String(heading), at);
        // found must be greater than at, so a missing heading (-1) or one out of order fails;
        // std::max keeps at from dropping to -1 after a miss.
        EXPECT_GT(found, at) << heading << " missing or out of order";
        at = std::max(at, found);
    }
    // The cable factor 3.125 must print as 3.13 and the antenna's 31.5 as 31.50, so factors are
    // shown with two decimals and their unit.
    const char* const values[] = {
        "Long Name: Field Probe North", "Property: E-Field",  "MNOL: 0.00 dBm",
        "Calibration Points", "Electric Antenna Factor", "100 MHz 31.50 dB(1/m)",
        "3 GHz 42.00 dB(1/m)",          "Feed Line 5m",       "Attenuation Factor",      "2 GHz 3.13 dB",
        "E-Field",                      "H-Field",            "1 MHz 87 V/m 0",          "925 MHz 960 MHz GSM Down",
        "117 Tower Hill",               "Roof Survey",        "10:20:30",
    };
    for (const char* value : values)
        EXPECT_TRUE(text.contains(QLatin1String(value))) << value << "\n" << text.toStdString();
    // The unit after the MNOL value must be printed once, not twice.
    EXPECT_FALSE(text.contains(QStringLiteral("dBm dBm")));
}

TEST(ConfigReportTest, LibraryTitleAndGainView)
{
    QTemporaryDir dir;
    CLibraryDoc library;
    FillEveryTable(library);
    const QString pdf = dir.filePath(QStringLiteral("library.pdf"));
    // true switches antennas to the gain view, whose column title and dBi unit are checked below.
    ASSERT_TRUE(WriteConfigReportPdf(pdf, library, QStringLiteral("1.0"), true).ok);
    const QString text = Squeezed(test::PdfText(pdf));
    EXPECT_TRUE(text.contains(QStringLiteral("ZEV-PC Library")));
    EXPECT_FALSE(text.contains(QStringLiteral("ZEV-PC Device Configuration")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gain (Ref. To Isotropic)")));
    EXPECT_TRUE(text.contains(QStringLiteral("dBi")));
}

class ConfigPrintCli : public testing::Test {
protected:
    void SetUp() override
    {
        CConfigDoc config;
        FillEveryTable(config);
        // Each test gets a freshly saved configuration; dir is a member, so the file lives as long
        // as the test.
        source = dir.filePath(QStringLiteral("site.zvc"));
        config.Save(source);
    }
    test::CliResult Print(const QString& file, const QString& pdf)
    {
        // Runs the command line with the print command, the input file and the PDF path after
        // --pdf.
        return test::RunCli({QStringLiteral("config"), QStringLiteral("print"), file, QStringLiteral("--pdf"), pdf});
    }

    QTemporaryDir dir;
    QString source;
};

TEST_F(ConfigPrintCli, WritesTheReportOfAFile)
{
    const QString pdf = dir.filePath(QStringLiteral("site.pdf"));
    const test::CliResult result = Print(source, pdf);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.trimmed(),
              QStringLiteral("ZEV-PC Device Configuration written to %1 (pages: %2)").arg(pdf).arg(test::PdfPageCount(pdf)));
    const QString text = Squeezed(test::PdfText(pdf));
    for (const char* heading : kHeadings)
        EXPECT_TRUE(text.contains(QLatin1String(heading))) << heading;
    EXPECT_TRUE(text.contains(QStringLiteral("Feed Line 5m")));
    // Only the prefix is checked, since the command line reports its own version.
    EXPECT_TRUE(text.contains(QStringLiteral("ZEV-PC Version ")));
}

TEST_F(ConfigPrintCli, BadInputWritesNothing)
{
    // A file that is no configuration: its message, exit 1, no PDF.
    const QString broken = dir.filePath(QStringLiteral("broken.zvc"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a configuration at all");
    }
    const QString pdf = dir.filePath(QStringLiteral("broken.pdf"));
    test::CliResult result = Print(broken, pdf);
    // Exit code 1 comes with a non-empty error message.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(result.err.trimmed().isEmpty());
    // No PDF may remain when reading the input fails.
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // An unwritable PDF: the message, exit 1, nothing left behind.
    const QString lockedDir = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(lockedDir));
    // The directory "missing" is never created, so writing the PDF must fail.
    const QString unwritable = lockedDir + QStringLiteral("/missing/out.pdf");
    result = Print(source, unwritable);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("Unable to write file"))) << result.err.toStdString();
    // The locked directory still holds no entries, hidden ones included, so the failed write left
    // no partial or temporary file behind.
    EXPECT_TRUE(QDir(lockedDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // Without --pdf: the usage, exit 2.
    result = test::RunCli({QStringLiteral("config"), QStringLiteral("print"), source});
    // A missing --pdf is a usage error with exit code 2, apart from the exit code 1 of failed
    // runs.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(QStringLiteral("--pdf")));
}

TEST_F(ConfigPrintCli, HelpNamesTheCommand)
{
    const test::CliResult result =
        test::RunCli({QStringLiteral("config"), QStringLiteral("print"), QStringLiteral("--help")});
    EXPECT_EQ(result.exitCode, 0);
    // The help text names the command with its file and --pdf arguments.
    EXPECT_TRUE(result.out.contains(QStringLiteral("config print FILE --pdf OUT.pdf")));
}
