// Connecting from the remote-mode window and watching each live mode.
#include "JourneyProgram.h"
#include "SimProcess.h"
#include "ScopedExtraPorts.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "core/WorkingMode.h"
#include "data/DatasetTypes.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

TEST(LiveJourney, LiveSignalShowsEachModeTheUserPicks)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.Click(cmd_id::LiveSignal));
    const CDisplayModel& model = program.App().Remote()->Model();
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return model.ShowsLive(); }))
        << "boxes: " << program.prompt.asked.join(" | ").toStdString();

    struct Mode {
        int command;
        int datasetType;
        const char* dataQuery;
        const char* shot;
    };
    const Mode modes[] = {{cmd_id::ModeSafety, TypeTab, "TAB?", "live-safety"},
                          {cmd_id::ModeUmts, TypeUtab, "UTAB?", "live-umts"},
                          {cmd_id::ModeTime, TypeVal, "VAL?", "live-time"},
                          {cmd_id::ModeSpectrum, TypeSpec, "SPEC?", "live-spectrum"}};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.dataQuery);
        ASSERT_TRUE(JourneyProgram::WaitFor([&] {
            // The enabled state is refreshed on every poll, so a mode command that becomes
            // available only after the previous mode has settled is seen as soon as it is.
            program.Frame().UpdateCommandUi();
            return program.Frame().Action(mode.command) != nullptr && program.Frame().Action(mode.command)->isEnabled();
        }));
        ASSERT_TRUE(program.Click(mode.command));
        // The baseline is taken after the click. With before at 5 the wait needs 7, so at least
        // two new queries of this mode show the instrument is being polled again and again, not
        // answering one leftover request.
        const int before = sim.Count(QLatin1String(mode.dataQuery));
        // The instrument is asked for the mode's data again and again, and
        // the window shows live data of that mode.
        EXPECT_TRUE(JourneyProgram::WaitFor([&] {
            return sim.Count(QLatin1String(mode.dataQuery)) >= before + 2 && model.ShowsLive()
                && model.DatasetType() == mode.datasetType;
        })) << "shown type " << model.DatasetType() << "; boxes: " << program.prompt.asked.join(" | ").toStdString();
        program.SaveShot(QLatin1String(mode.shot));
    }
}
