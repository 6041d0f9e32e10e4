// "User Language": the program's and Qt's texts in the chosen language, and
// English when the language has no translation.
#include "ShellFixture.h"

#include "app/CMainFrame.h"
#include "app/MenuModel.h"
#include "core/SettingsKeys.h"
#include "core/UserLanguage.h"
#include "survey/SurveyModel.h"
#include "survey/SurveyWriters.h"
#include "core/WorkingMode.h"
#include "data/DatasetLabels.h"
#include "data/SpecData.h"
#include "link/InstrumentState.h"
#include "remote/ConfigurationRows.h"
#include "remote/DisplayModel.h"
#include "remote/LevelAxis.h"
#include "remote/ModeOptionHelp.h"
#include "remote/PageCodes.h"
#include "remote/ViewOptionRows.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// Returns the compile-time translations directory as a QString, since the test program has no
// translation files beside it and every test here points UserLanguage at this directory.
QString BuiltTranslations()
{
    return QStringLiteral(ZEV_TRANSLATIONS_DIR);
}

// Looks the text up in the "menu" context; with no translator installed it returns the source text
// unchanged, which is how the tests tell that a language has been removed again.
QString Menu(const char* text)
{
    return QCoreApplication::translate("menu", text);
}

// One row per language setting: name becomes the suffix of the test name, setting goes to Install,
// installed is Install's expected result, and the last three are the texts expected while that
// language is active.
struct LanguageCase {
    const char* name;
    const char* setting;
    bool installed;
    const char* fileMenu;
    const char* cancelButton;
    const char* pageLanguage; // of the survey's HTML page
};

class UserLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(UserLanguageTest, ChoosesTheTranslationOrStaysEnglish)
{
    const LanguageCase& c = GetParam();
    // The first search entry is a subdirectory named "missing", ahead of the real directory, and
    // the German cases still expect a hit, so the lookup has to go on past it.
    UserLanguage language({QDir(BuiltTranslations()).filePath(QStringLiteral("missing")), BuiltTranslations()});
    EXPECT_EQ(language.Install(QString::fromUtf8(c.setting)), c.installed);
    EXPECT_EQ(Menu("&File"), QString::fromUtf8(c.fileMenu));
    // Qt's own "Cancel" is checked along with the program's menu text, so a case passes only if
    // Qt's texts switch too, e.g. to "Abbrechen" for de.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancelButton));
    const QString langAttribute = QStringLiteral("lang=\"%1\"");
    // The survey page from an empty report must carry the language in its lang attribute, e.g.
    // lang="de" for the setting de_AT.
    EXPECT_TRUE(SurveyHtml(SurveyReport{}).contains(langAttribute.arg(QString::fromUtf8(c.pageLanguage))));
    // After Remove, both the menu text and the page language must be back to English, whatever the
    // case installed.
    language.Remove();
    EXPECT_EQ(Menu("&File"), QStringLiteral("&File"));
    EXPECT_TRUE(SurveyHtml(SurveyReport{}).contains(langAttribute.arg(QStringLiteral("en"))));
}

// de_AT must fall back to de, the blanks in " de " must not matter, and fr, an empty setting and a
// path to an absent file must all fail and stay English; the lambda names each instance after its
// name field, e.g. .../regionFallsBackToLanguage.
INSTANTIATE_TEST_SUITE_P(Settings, UserLanguageTest,
                         ::testing::Values(LanguageCase{"de", "de", true, "&Datei", "Abbrechen", "de"},
                                           LanguageCase{"regionFallsBackToLanguage", "de_AT", true, "&Datei", "Abbrechen", "de"},
                                           LanguageCase{"blanksAround", " de ", true, "&Datei", "Abbrechen", "de"},
                                           LanguageCase{"noTranslation", "fr", false, "&File", "Cancel", "en"},
                                           LanguageCase{"empty", "", false, "&File", "Cancel", "en"},
                                           LanguageCase{"missingFile", "/nowhere/zevpc_de.qm", false, "&File", "Cancel", "en"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(UserLanguage, APathNamesTheFileItself)
{
    // The search list is empty, so the German text can only come from reading the setting as a
    // path to the file itself.
    UserLanguage language(QStringList{});
    ASSERT_TRUE(language.Install(QDir(BuiltTranslations()).filePath(QStringLiteral("zevpc_de.qm"))));
    EXPECT_EQ(Menu("&Help"), QStringLiteral("&Hilfe"));
}

TEST(UserLanguage, TextsOutsideQObjectClassesAreFoundInTheSharedContext)
{
    UserLanguage language({BuiltTranslations()});
    // The three lookups below ask in the "zev" and "zev::CWizardPage" contexts rather than in the
    // context where each text was written.
    ASSERT_TRUE(language.Install(QStringLiteral("de")));
    // Written inside a member function of the connection (a class context in
    // the translation file), asked for in "zev".
    EXPECT_EQ(QCoreApplication::translate("zev", "Unable to connect to device."),
              QStringLiteral("Keine Verbindung zum Gerät möglich."));
    // A wizard page without its own meta-object asks in its base's context.
    EXPECT_EQ(QCoreApplication::translate("zev::CWizardPage", "Deletion Type Selection"),
              QStringLiteral("Auswahl der Löschart"));
    // The own context still wins where a text has one.
    EXPECT_EQ(QCoreApplication::translate("zev", "Unable to open specified file."),
              QStringLiteral("Die angegebene Datei kann nicht geöffnet werden."));
}

// A live spectrum of three points in V/m.
std::unique_ptr<CSpecData> ElectricFieldSpectrum()
{
    // Frequencies from 900.0 MHz to 900.2 MHz at a 100 kHz resolution give 200 kHz / 100 kHz + 1 =
    // 3 points, one for each of the three values.
    auto spec = std::make_unique<CSpecData>();
    spec->SetVersion(3);
    spec->CreateDefaultParameters();
    spec->Parameter(label::Fmin)->SetFromText(QStringLiteral("900000000.000"));
    spec->Parameter(label::Fmax)->SetFromText(QStringLiteral("900200000.000"));
    spec->Parameter(label::Unit)->SetFromText(QStringLiteral("V/m"));
    spec->SetResolution(100e3);
    spec->Values() = {1.0f, 2.0f, 3.0f};
    return spec;
}

// Labels kept in tables as English keys reach the bars and the axis in the
// user's language.
TEST(UserLanguage, TableLabelsOfTheBarsAndTheAxisShowInGerman)
{
    UserLanguage language({BuiltTranslations()});
    ASSERT_TRUE(language.Install(QStringLiteral("de")));
    CDisplayModel model;
    model.ApplyLiveDataset(ElectricFieldSpectrum(), 0);
    // The title shows the translated quantity together with the V/m unit that was set on the
    // spectrum.
    EXPECT_EQ(SpectrumLevelAxis(model).title, QStringLiteral("E-Feld [V/m]"));
    const std::vector<ViewOptionRow> rows = ViewOptionRowsFor(model, PAGE_SPECTRUM);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().label, QStringLiteral("Anzeige"));
    EXPECT_EQ(rows.back().label, QString::fromUtf8("Einstellungen zur\u00fccksetzen"));
    EXPECT_EQ(configuration::PageTitle(configuration::General), QStringLiteral("Allgemein konfigurieren"));
    const std::vector<configuration::PageRow> general =
        configuration::PageRows(InstrumentState(), configuration::General, true);
    ASSERT_FALSE(general.empty());
    EXPECT_EQ(general.front().label, QStringLiteral("Zahlenformat"));
    // The German text of "Fmin" in the "zev" context is passed in, so the description lookup is
    // tested with a German label.
    EXPECT_EQ(ModeOptionDescription(QCoreApplication::translate("zev", "Fmin")),
              QString::fromUtf8("Die niedrigste Frequenz des Messbereichs"));
}

// Each menu's access keys stay unique in the translation, so Alt+letter
// reaches one item.
void ExpectUniqueAccessKeys(const std::vector<MenuEntry>& entries, const QString& where)
{
    // Maps each lowercased access key to the first item text that used it, which the failure
    // message quotes.
    QMap<QChar, QString> taken;
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Separator)
            continue;
        // Only the part before the tab counts, because any text after the tab is not a menu label.
        const QString text = entry.text.section(QLatin1Char('\t'), 0, 0);
        // "&&" stands for a literal ampersand, so it is removed before the search for the key
        // marker; e.g. "Daten&bank" still gives amp 5 and the key 'b'.
        const QString single = QString(text).replace(QStringLiteral("&&"), QString());
        const qsizetype amp = single.indexOf(QLatin1Char('&'));
        EXPECT_GE(amp, 0) << qPrintable(text) << " in " << qPrintable(where) << " has no access key";
        // An '&' at the end of the text has no letter after it, so only the missing-key check
        // above applies to it.
        if (amp >= 0 && amp + 1 < single.size()) {
            const QChar key = single.at(amp + 1).toLower();
            EXPECT_FALSE(taken.contains(key)) << qPrintable(where) << ": \"" << qPrintable(text) << "\" and \""
                                              << qPrintable(taken.value(key)) << "\" share &" << key.toLatin1();
            taken.insert(key, text);
        }
        // A submenu gets its own map, because access keys need to be unique only within one menu,
        // and the submenu's failures are labelled with its parent's text.
        if (!entry.children.empty())
            ExpectUniqueAccessKeys(entry.children, text);
    }
}

TEST(UserLanguage, GermanMenusHaveUniqueAccessKeys)
{
    UserLanguage language({BuiltTranslations()});
    ASSERT_TRUE(language.Install(QStringLiteral("de")));
    // Each working mode builds its own menu bar, so all three are checked.
    for (int mode : {ModeNone, ModeConfiguration, ModeRemote})
        ExpectUniqueAccessKeys(MenuForMode(ProgramMenu(), mode), QStringLiteral("menu bar of mode %1").arg(mode));
}

// Collects the top-level menu titles as shown, access-key ampersands included.
QStringList MenuTitles(CMainFrame& frame)
{
    QStringList titles;
    for (QAction* action : frame.menuBar()->actions())
        titles << action->text();
    return titles;
}

TEST(UserLanguage, TheSettingGivesAGermanWindowAndEnglishAfterwards)
{
    {
        // The shell lives only in this block, so the check below runs after the application has
        // been torn down.
        ShellInstance shell;
        shell.Settings().SetInteger(settings::DefaultMode, ModeRemote);
        shell.Settings().SetInteger(settings::DefaultModeSelected, 1);
        // The test program has no translations beside it: name the file.
        shell.Settings().SetText(settings::UserLanguage,
                                 QDir(BuiltTranslations()).filePath(QStringLiteral("zevpc_de.qm")));
        ASSERT_TRUE(shell.Start());
        EXPECT_EQ(MenuTitles(*shell.App().MainFrame()),
                  (QStringList{"&Programm", "Daten&bank", "&Ansicht", "&Gerät", "&Hilfe"}));
        EXPECT_EQ(shell.App().MainFrame()->windowTitle(), QStringLiteral("ZEV-PC Fernsteuerung & Datenanalyse"));
    }
    // The language leaves with the application.
    EXPECT_EQ(Menu("&Program"), QStringLiteral("&Program"));
}

} // namespace
} // namespace zev::test
