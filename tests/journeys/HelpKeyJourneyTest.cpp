// F1 on a desktop without a web browser: wherever F1 works, the user is told
// where the manual's page is, to open it by hand.
#include "JourneyDatabase.h"
#include "JourneyProgram.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/HelpManual.h"
#include "app/UrlOpener.h"
#include "core/WorkingMode.h"
#include "ui/database/DatabaseBar.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

class NoBrowser : public UrlOpener {
public:
    bool Open(const QUrl&) override { return false; }
};

// The manual's pages, each an empty HTML file, in a folder of its own.
class ManualFolder {
public:
    ManualFolder()
    {
        for (const QString& page : HelpManual::KnownPages()) {
            QFile file(m_dir.filePath(page.section(QLatin1Char('#'), 0, 0)));
            file.open(QIODevice::WriteOnly);
            file.write("<html></html>");
        }
        qputenv("ZEVPC_MANUAL_DIR", m_dir.path().toLocal8Bit());
    }
    ~ManualFolder() { qunsetenv("ZEVPC_MANUAL_DIR"); }
    QString Page(const QString& file) const { return QDir::toNativeSeparators(QDir(m_dir.path()).absoluteFilePath(file)); }

private:
    QTemporaryDir m_dir;
};

// The message the user reads after pressing `key` where the focus is.
QString MessageAfter(JourneyProgram& program, QWidget& focus, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    program.prompt.texts.clear();
    QTest::keyClick(&focus, key, modifiers);
    JourneyProgram::WaitFor([&] { return !program.prompt.texts.isEmpty(); }, 3000);
    return program.prompt.texts.join(QLatin1Char('|'));
}

} // namespace

TEST(HelpKeyJourney, WithoutABrowserEveryF1SaysWhereTheManualPageIs)
{
    ManualFolder manual;
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    NoBrowser noBrowser;
    CMainFrame& frame = program.Frame();
    frame.Manual().SetOpener(&noBrowser);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    program.fileNames.push_back(WriteSampleDatabase(program.FilePath(QStringLiteral("help.zvd"))));
    ASSERT_TRUE(program.Click(cmd_id::DatabaseOpen));
    auto* bar = frame.findChild<CDatabaseBarDlg*>();
    ASSERT_NE(bar, nullptr);

    // The main window, and a bar in it: F1 the mode's page, Shift+F1 the bar's.
    EXPECT_TRUE(MessageAfter(program, frame, Qt::Key_F1).contains(manual.Page(QStringLiteral("remote-mode.html"))));
    bar->Grid()->setFocus();
    EXPECT_TRUE(MessageAfter(program, *bar->Grid(), Qt::Key_F1).contains(manual.Page(QStringLiteral("remote-mode.html"))));
    EXPECT_TRUE(MessageAfter(program, *bar->Grid(), Qt::Key_F1, Qt::ShiftModifier)
                    .contains(manual.Page(QStringLiteral("bars.html"))));

    // A dialog and a wizard: their own pages.
    struct Place {
        int command;
        const char* page;
    };
    for (const Place& place : {Place{cmd_id::DeviceDiagnostics, "dialogs.html"}, Place{cmd_id::UpdateFirmware, "firmware-update.html"},
                               Place{cmd_id::ExportDatasets, "remote-mode.html"}}) {
        SCOPED_TRACE(place.page);
        QString message;
        bool answered = false;
        program.answerDialog = [&](QDialog& dialog) {
            if (answered) {
                dialog.reject();
                return;
            }
            answered = true;
            QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
            message = MessageAfter(program, *focus, Qt::Key_F1);
            dialog.reject();
        };
        ASSERT_TRUE(program.Click(place.command));
        JourneyProgram::WaitFor([&] { return answered; }, 10000);
        program.answerDialog = nullptr;
        EXPECT_TRUE(message.contains(manual.Page(QLatin1String(place.page)))) << message.toStdString();
    }
}
