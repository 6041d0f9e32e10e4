/*
 * Tests the pure rules that decide the working mode, the window title, the start-up arguments and
 * whether a document may be opened, each driven through a table of cases. None of these rules keep
 * state, so the cases are independent and can be checked in any order. Only the document check
 * touches the disk, and it does so through files the test itself writes into a temporary folder.
 */
#include "core/DocumentOpenRules.h"
#include "core/StartupArguments.h"
#include "core/WorkingMode.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(WorkingModeTest, DefaultsChooseTheModeOnlyWhenSelectedAndValid)
{
    // Per the table, only a selected default of 2 or 1 picks remote or configuration mode; any
    // other default, or any selection but 1, gives no mode.
    struct Case {
        int defaultMode;
        int selected;
        int expected;
    } cases[] = {{5, 1, ModeNone}, {-1, 1, ModeNone}, {2, 1, ModeRemote}, {1, 1, ModeConfiguration},
                 {2, 0, ModeNone}, {0, 1, ModeNone},  {1, 2, ModeNone}};
    for (const Case& c : cases)
        EXPECT_EQ(ModeFromDefaults(c.defaultMode, c.selected), c.expected) << c.defaultMode << "/" << c.selected;
}

TEST(WorkingModeTest, FileTypesAndTitles)
{
    // The extension is matched regardless of case, so ".ZVD" still picks remote mode.
    EXPECT_EQ(WorkingModeForPath(QStringLiteral("/data/site.ZVD")), ModeRemote);
    EXPECT_EQ(WorkingModeForPath(QStringLiteral("a.zvc")), ModeConfiguration);
    EXPECT_EQ(WorkingModeForPath(QStringLiteral("a.zvl")), ModeConfiguration);
    // Any extension other than .zvd, .zvc and .zvl gives no working mode.
    EXPECT_EQ(WorkingModeForPath(QStringLiteral("a.zip")), ModeNone);
    EXPECT_EQ(MainWindowTitle(ModeNone), QStringLiteral("ZEV-PC"));
    EXPECT_EQ(MainWindowTitle(ModeRemote), QStringLiteral("ZEV-PC Remote & Data Analysis"));
    EXPECT_EQ(MainWindowTitle(ModeConfiguration), QStringLiteral("ZEV-PC Device Configuration"));
}

TEST(StartupArgumentsTest, PartnerStartAndDocuments)
{
    const QString id = NewInstanceId();
    ASSERT_TRUE(IsValidInstanceId(id));

    // The argument built by PartnerStartArgument must parse back to the same mode and instance id,
    // and a partner start carries no document.
    StartupArguments remote = ParseStartupArguments({PartnerStartArgument(ModeRemote, id)});
    EXPECT_TRUE(remote.partnerStart);
    EXPECT_EQ(remote.partnerMode, ModeRemote);
    EXPECT_EQ(remote.instanceId, id);
    EXPECT_TRUE(remote.documentPath.isEmpty());

    StartupArguments configuration = ParseStartupArguments({PartnerStartArgument(ModeConfiguration, id)});
    EXPECT_EQ(configuration.partnerMode, ModeConfiguration);

    StartupArguments document = ParseStartupArguments({QStringLiteral("/home/u/site_a.zvd")});
    EXPECT_FALSE(document.partnerStart);
    EXPECT_EQ(document.documentPath, QStringLiteral("/home/u/site_a.zvd"));

    // A socket name must never come from arbitrary text.
    StartupArguments hostile =
        ParseStartupArguments({QLatin1String(PartnerStartMarker) + QStringLiteral("_REMOTE_../../etc/x")});
    EXPECT_TRUE(hostile.partnerStart);
    EXPECT_TRUE(hostile.instanceId.isEmpty());

    // The bare marker, with no mode or id after it, is neither a partner start nor a document
    // path.
    StartupArguments shortText = ParseStartupArguments({QLatin1String(PartnerStartMarker)});
    EXPECT_FALSE(shortText.partnerStart);
    EXPECT_TRUE(shortText.documentPath.isEmpty());
}

TEST(DocumentOpenRulesTest, Verdicts)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("site.zvd"));
    const QString empty = dir.filePath(QStringLiteral("empty.zvd"));
    const QString config = dir.filePath(QStringLiteral("unit.zvc"));
    for (const QString& path : {data, config}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Creates a zero-byte file, which counts as existing but holding no data.
    QFile(empty).open(QIODevice::WriteOnly);

    struct Case {
        QString path;
        int templateMode;
        int workingMode;
        OpenCheck::Kind kind;
        QString messageStart;
        int modeAfter;
    } cases[] = {
        {data, ModeRemote, ModeNone, OpenCheck::Open, QString(), ModeRemote},
        {config, ModeConfiguration, ModeRemote, OpenCheck::Refused, QStringLiteral("Unable to open specified file."),
         ModeRemote},
        {dir.filePath(QStringLiteral("gone.zvd")), ModeRemote, ModeRemote, OpenCheck::Refused,
         QStringLiteral("The file \""), ModeRemote},
        {empty, ModeRemote, ModeNone, OpenCheck::Refused, QStringLiteral("The file \""), ModeNone},
        {QStringLiteral("/x/import.ZIP"), ModeNone, ModeRemote, OpenCheck::ZipImport, QString(), ModeRemote},
        {QStringLiteral("/x/import.zip"), ModeNone, ModeConfiguration, OpenCheck::Refused,
         QStringLiteral("Dataset import from ZIP files is only allowed in remote mode."), ModeConfiguration},
    };
    for (const Case& c : cases) {
        const OpenCheck check = CheckDocumentPath(c.path, c.templateMode, c.workingMode);
        EXPECT_EQ(check.kind, c.kind) << c.path.toStdString();
        EXPECT_TRUE(check.message.startsWith(c.messageStart)) << check.message.toStdString();
        EXPECT_EQ(check.workingMode, c.modeAfter) << c.path.toStdString();
    }
    EXPECT_TRUE(CheckDocumentPath(empty, ModeRemote, ModeNone).message.endsWith(
        QStringLiteral("\" does not contain any data.")));
    // An empty file is reported as information rather than as an error.
    EXPECT_EQ(CheckDocumentPath(empty, ModeRemote, ModeNone).icon, PromptIcon::Information);
}

// The result is capped at 30 characters, but the file name is never cut, so a name longer than the
// cap comes back whole and without its folder.
TEST(DocumentOpenRulesTest, ShortenedPathKeepsTheFileName)
{
    EXPECT_EQ(ShortenedPath(QStringLiteral("/a/b.zvd")), QStringLiteral("/a/b.zvd"));
    const QString shortened = ShortenedPath(QStringLiteral("/home/someone/measurements/2026/site.zvd"));
    EXPECT_LE(shortened.size(), 30);
    EXPECT_TRUE(shortened.endsWith(QStringLiteral("site.zvd")));
    EXPECT_TRUE(shortened.contains(QStringLiteral("...")));
    const QString longName = QStringLiteral("/x/") + QString(40, QLatin1Char('n')) + QStringLiteral(".zvd");
    EXPECT_EQ(ShortenedPath(longName), QString(40, QLatin1Char('n')) + QStringLiteral(".zvd"));
}

} // namespace
} // namespace zev
