// The open database while a job still writes through it: a recording or a
// read-out (a command sequence) or an import on its worker. No way of opening
// a file replaces the database meanwhile, and the partner start keeps its
// write lock.
#include "../data/DatasetFixtures.h"
#include "ShellFixture.h"

#include "app/CMainFrame.h"
#include "app/database/DatabaseDocument.h"
#include "core/WorkingMode.h"
#include "data/Database.h"
#include "data/DatabaseLock.h"
#include "data/DatasetData.h"
#include "data/DatasetText.h"
#include "database/DatabaseDoc.h"
#include "link/CommandSequence.h"
#include "link/InstrumentLink.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

namespace fx = zev::fixture;

const QString kWait = QStringLiteral(
    "Please wait until the running recording, read-out or transfer has ended before you open another database.");

struct RealDatabaseDocument {
    explicit RealDatabaseDocument(ShellInstance& shell)
    {
        shell.beforeStart = [](CZEVPCApp& app) { RegisterDatabaseDocument(app); };
    }
    ~RealDatabaseDocument() { RegisterDocumentBackend(QStringLiteral(".zvd"), {}); }
};

QString MakeDatabase(const QString& path)
{
    Database db;
    db.CreateDatabase(path);
    const QStringList data = QStringLiteral("2,AV,OK,50,3,1,2,3").split(QLatin1Char(','));
    auto content = ParseDatasetBody(fx::Body(fx::Spec, 3, data), 3);
    auto header = std::make_unique<CDatasetHeader>();
    EXPECT_TRUE(ParseHeaderLine(*header, QStringLiteral("1,SPEC,C_ALL,12.03.07,10:20:30,c"), true));
    db.AddDataset(QStringLiteral("A-1"), std::move(header), *content);
    db.SaveIndex();
    return path;
}

class IdleTarget : public CommandTarget {
public:
    void OnResponse(RemoteCommand&, int) override {}
    void OnSequenceEnd() override {}
};

// What keeps the database busy.
enum class Job { Sequence, Import };

struct WayIn {
    const char* name;
    void (*open)(ShellInstance& shell, const QString& path);
};

void DropOnWindow(ShellInstance& shell, const QString& path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // The events a drag delivers over the window: enter, then the drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(shell.App().MainFrame(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(shell.App().MainFrame(), &drop);
}

const WayIn kWaysIn[] = {
    {"RecentFiles", [](ShellInstance& shell, const QString& path) { shell.App().OpenRecentFile(path); }},
    {"DragAndDrop", DropOnWindow},
    // A file handed over from outside (the file manager, a command line):
    // the same road main() wires for a path.
    {"OpenedFromOutside", [](ShellInstance& shell, const QString& path) { shell.App().OpenDocumentFile(path); }},
};

struct BusyCase {
    WayIn way;
    Job job;
};

class BusyDatabaseTest : public ::testing::TestWithParam<BusyCase> {};

TEST_P(BusyDatabaseTest, AnotherDatabaseIsNotOpenedWhileAJobWritesThroughTheOpenOne)
{
    const BusyCase c = GetParam();
    ShellInstance shell;
    RealDatabaseDocument document(shell);
    shell.UseRemoteModeOnExtraPort(false, false);
    const QString open = MakeDatabase(shell.TempPath(QStringLiteral("open.zvd")));
    const QString other = MakeDatabase(shell.TempPath(QStringLiteral("other.zvd")));
    ASSERT_TRUE(shell.Start({open}));
    DatabaseDocument* database = DatabaseDocumentOf(shell.App());
    ASSERT_NE(database, nullptr);
    Database* running = &database->Doc().Data();
    IdleTarget recording;
    if (c.job == Job::Sequence)
        shell.App().Link().Sequence().Begin(&recording, 1);
    else
        database->Doc().JobStarted();

    c.way.open(shell, other);

    EXPECT_EQ(database->PathName(), open);
    EXPECT_EQ(&database->Doc().Data(), running) << "the database the job writes through was replaced";
    EXPECT_TRUE(shell.prompt.texts.contains(kWait)) << qPrintable(shell.prompt.asked.join(QLatin1Char('|')));

    // Once the job has ended the same way opens the file.
    if (c.job == Job::Sequence)
        shell.App().Link().Sequence().End();
    else
        database->Doc().JobEnded();
    c.way.open(shell, other);
    EXPECT_EQ(database->PathName(), other);
    shell.Exit();
}

std::vector<BusyCase> AllBusyCases()
{
    std::vector<BusyCase> cases;
    for (const WayIn& way : kWaysIn) {
        cases.push_back({way, Job::Sequence});
        cases.push_back({way, Job::Import});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(WaysIn, BusyDatabaseTest, ::testing::ValuesIn(AllBusyCases()), [](const auto& info) {
    return std::string(info.param.way.name) + (info.param.job == Job::Sequence ? "DuringASequence" : "DuringAnImport");
});

// A ZIP file from outside would be imported into the busy database: it waits.
TEST(BusyDatabaseTest, AZipFileFromOutsideIsNotImportedWhileAJobRuns)
{
    ShellInstance shell;
    RealDatabaseDocument document(shell);
    shell.UseRemoteModeOnExtraPort(false, false);
    const QString open = MakeDatabase(shell.TempPath(QStringLiteral("open.zvd")));
    const QString zip = shell.TempPath(QStringLiteral("export.zip"));
    {
        Database db;
        db.OpenDatabase(MakeDatabase(shell.TempPath(QStringLiteral("zipped.zvd"))));
        db.SelectAll(true);
        db.WriteZip(zip);
    }
    ASSERT_TRUE(shell.Start({open}));
    IdleTarget recording;
    shell.App().Link().Sequence().Begin(&recording, 1);
    // A wizard that opens anyway is closed at once and noted.
    bool wizardOpened = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            wizardOpened = true;
            modal->close();
        }
    });
    closer.start(20);

    shell.App().OpenDocumentFile(zip);

    EXPECT_FALSE(wizardOpened);
    EXPECT_TRUE(shell.prompt.texts.contains(kWait));
    EXPECT_EQ(DatabaseDocumentOf(shell.App())->Doc().Data().Tree().DatasetCount(), 1);
    shell.App().Link().Sequence().End();
    shell.Exit();
}

// Starting the partner of the other working mode leaves the database locked.
TEST(BusyDatabaseTest, ThePartnerStartKeepsTheDatabaseLocked)
{
    ShellInstance shell;
    RealDatabaseDocument document(shell);
    shell.UseRemoteModeOnExtraPort(false, false);
    const QString open = MakeDatabase(shell.TempPath(QStringLiteral("open.zvd")));
    ASSERT_TRUE(shell.Start({open}));
    IdleTarget recording;
    shell.App().Link().Sequence().Begin(&recording, 1);

    shell.App().SwitchWorkingMode(ModeConfiguration);

    ASSERT_EQ(shell.starter.calls.size(), 1);
    DatabaseLock other;
    EXPECT_FALSE(other.Lock(open)) << "another writer could take the database during a recording";
    shell.App().Link().Sequence().End();
    shell.Exit();
}

} // namespace
} // namespace zev::test
