// Every kind of PDF the program writes carries its words as plain letters,
// so a viewer's search finds them: no ligature glyph stands for the "fi" of
// "Configuration" or "identifier".
#include "CliRun.h"
#include "PdfText.h"
#include "SurveyDatabase.h"

#include "config/AntennaItem.h"
#include "config/ConfigDocument.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// The ligatures of Latin fonts (U+FB00 to U+FB06: ff, fi, fl, ffi, ffl, ...).
QString Ligatures(const QString& text)
{
    QString found;
    for (const QChar c : text) {
        if (c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06 && !found.contains(c))
            found += c;
    }
    return found;
}

} // namespace

TEST(PlainTextPdf, DatasetReportConfigurationPrintAndSurveyReportCarryPlainWords)
{
    test::SurveyDatabase data;
    CConfigDoc config;
    auto antenna = std::make_unique<AntennaItem>();
    antenna->LongName().SetText(QStringLiteral("Office Field Probe"));
    config.AddItem(std::move(antenna));
    const QString file = data.Path(QStringLiteral("site.zvc"));
    config.Save(file);

    const struct {
        const char* kind;
        QStringList arguments;
        QStringList words;
    } cases[] = {
        {"dataset report", {"db", "report", data.index}, {"field"}},
        {"configuration print", {"config", "print", file}, {"Configuration", "Office Field Probe"}},
        {"survey report", {"db", "survey-report", data.index}, {"Report identifier", "Calibration"}},
    };
    test::Cli cli;
    for (const auto& c : cases) {
        const QString pdf = data.Path(QString::fromLatin1(c.kind).replace(' ', '-') + QStringLiteral(".pdf"));
        const test::CliResult r = cli.Run(c.arguments + QStringList{QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(r.exitCode, 0) << c.kind << ": " << qPrintable(r.err);
        const QString text = test::PdfText(pdf);
        ASSERT_FALSE(text.isEmpty()) << c.kind;
        EXPECT_EQ(Ligatures(text), QString()) << c.kind;
        for (const QString& word : c.words)
            EXPECT_TRUE(text.contains(word)) << c.kind << ": " << qPrintable(word) << "\n" << qPrintable(text);
    }
}
