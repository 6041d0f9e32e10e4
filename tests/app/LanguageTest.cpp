// "User Language": the program's and Qt's texts in the chosen language, and
// English when the language has no translation.
#include "ShellFixture.h"

#include "app/CMainFrame.h"
#include "app/MenuModel.h"
#include "core/SettingsKeys.h"
#include "core/UserLanguage.h"
#include "core/WorkingMode.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

QString BuiltTranslations()
{
    return QStringLiteral(ZEV_TRANSLATIONS_DIR);
}

QString Menu(const char* text)
{
    return QCoreApplication::translate("menu", text);
}

struct LanguageCase {
    const char* name;
    const char* setting;
    bool installed;
    const char* fileMenu;
    const char* cancelButton;
};

class UserLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(UserLanguageTest, ChoosesTheTranslationOrStaysEnglish)
{
    const LanguageCase& c = GetParam();
    UserLanguage language({QDir(BuiltTranslations()).filePath(QStringLiteral("missing")), BuiltTranslations()});
    EXPECT_EQ(language.Install(QString::fromUtf8(c.setting)), c.installed);
    EXPECT_EQ(Menu("&File"), QString::fromUtf8(c.fileMenu));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancelButton));
    language.Remove();
    EXPECT_EQ(Menu("&File"), QStringLiteral("&File"));
}

INSTANTIATE_TEST_SUITE_P(Settings, UserLanguageTest,
                         ::testing::Values(LanguageCase{"de", "de", true, "&Datei", "Abbrechen"},
                                           LanguageCase{"regionFallsBackToLanguage", "de_AT", true, "&Datei", "Abbrechen"},
                                           LanguageCase{"blanksAround", " de ", true, "&Datei", "Abbrechen"},
                                           LanguageCase{"noTranslation", "fr", false, "&File", "Cancel"},
                                           LanguageCase{"empty", "", false, "&File", "Cancel"},
                                           LanguageCase{"missingFile", "/nowhere/zevpc_de.qm", false, "&File", "Cancel"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(UserLanguage, APathNamesTheFileItself)
{
    UserLanguage language(QStringList{});
    ASSERT_TRUE(language.Install(QDir(BuiltTranslations()).filePath(QStringLiteral("zevpc_de.qm"))));
    EXPECT_EQ(Menu("&Help"), QStringLiteral("&Hilfe"));
}

TEST(UserLanguage, TextsOutsideQObjectClassesAreFoundInTheSharedContext)
{
    UserLanguage language({BuiltTranslations()});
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

// Each menu's access keys stay unique in the translation, so Alt+letter
// reaches one item.
void ExpectUniqueAccessKeys(const std::vector<MenuEntry>& entries, const QString& where)
{
    QMap<QChar, QString> taken;
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Separator)
            continue;
        const QString text = entry.text.section(QLatin1Char('\t'), 0, 0);
        const QString single = QString(text).replace(QStringLiteral("&&"), QString());
        const qsizetype amp = single.indexOf(QLatin1Char('&'));
        EXPECT_GE(amp, 0) << qPrintable(text) << " in " << qPrintable(where) << " has no access key";
        if (amp >= 0 && amp + 1 < single.size()) {
            const QChar key = single.at(amp + 1).toLower();
            EXPECT_FALSE(taken.contains(key)) << qPrintable(where) << ": \"" << qPrintable(text) << "\" and \""
                                              << qPrintable(taken.value(key)) << "\" share &" << key.toLatin1();
            taken.insert(key, text);
        }
        if (!entry.children.empty())
            ExpectUniqueAccessKeys(entry.children, text);
    }
}

TEST(UserLanguage, GermanMenusHaveUniqueAccessKeys)
{
    UserLanguage language({BuiltTranslations()});
    ASSERT_TRUE(language.Install(QStringLiteral("de")));
    for (int mode : {ModeNone, ModeConfiguration, ModeRemote})
        ExpectUniqueAccessKeys(MenuForMode(ProgramMenu(), mode), QStringLiteral("menu bar of mode %1").arg(mode));
}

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
