// The setup bar of the live window: a setup stored under a name the user
// types, recalled after the instrument went into another mode, and deleted
// together with one it held before.
#include "JourneyProgram.h"
#include "SimProcess.h"
#include "ScopedExtraPorts.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "core/WorkingMode.h"
#include "data/DatasetTypes.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"
#include "ui/remote/CDatabaseView.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

QStringList RowNames(const QTreeWidget& grid)
{
    QStringList names;
    for (int i = 0; i < grid.topLevelItemCount(); ++i)
        names << grid.topLevelItem(i)->text(0);
    return names;
}

// Selects the rows named `names` as the user does with Ctrl held.
void SelectRows(QTreeWidget& grid, const QStringList& names)
{
    grid.clearSelection();
    for (int i = 0; i < grid.topLevelItemCount(); ++i) {
        if (names.contains(grid.topLevelItem(i)->text(0)))
            grid.topLevelItem(i)->setSelected(true);
    }
}

std::string Received(const SimProcess& sim)
{
    return sim.ReceivedCommands().join(QLatin1Char(' ')).toStdString();
}

} // namespace

TEST(SetupJourney, StoreRecallAndDeleteFromTheSetupBar)
{
    SimProcess sim({"--setup-count", "2"});
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    program.Frame().resize(1280, 860);
    ASSERT_TRUE(program.Click(cmd_id::LiveSignal));
    RemoteOperation& remote = *program.App().Remote();
    const CDisplayModel& model = remote.Model();
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return model.ShowsLive() && model.DatasetType() == TypeSpec; }))
        << "boxes: " << program.prompt.asked.join(" | ").toStdString();

    QDockWidget* bar = program.PinBar(cmd_id::BarSetup);
    ASSERT_NE(bar, nullptr);
    auto* grid = bar->findChild<QTreeWidget*>();
    auto* name = bar->findChild<QLineEdit*>();
    QPushButton* store = JourneyProgram::Button(*bar, QStringLiteral("Store"));
    QPushButton* recall = JourneyProgram::Button(*bar, QStringLiteral("Recall"));
    QPushButton* remove = JourneyProgram::Button(*bar, QStringLiteral("Delete"));
    ASSERT_TRUE(grid && name && store && recall && remove);
    ASSERT_TRUE(JourneyProgram::WaitFor([&] {
        return RowNames(*grid) == QStringList({"Factory Settings", "Setup 1", "Setup 2"}) && store->isEnabled();
    })) << RowNames(*grid).join('|').toStdString();

    // Store: the next free slot under the typed name (the comma cannot be typed).
    QTest::keyClicks(name, QStringLiteral("Roof, north"));
    EXPECT_EQ(name->text(), QStringLiteral("Roof north"));
    store->click();
    ASSERT_TRUE(JourneyProgram::WaitFor([&] {
        return RowNames(*grid) == QStringList({"Factory Settings", "Roof north", "Setup 1", "Setup 2"}) && store->isEnabled();
    })) << RowNames(*grid).join('|').toStdString() << "; instrument got " << Received(sim);
    EXPECT_EQ(sim.Count(QStringLiteral("SU_STORE 3,Roof north")), 1) << Received(sim);
    EXPECT_FALSE(grid->topLevelItem(1)->text(1).isEmpty());

    // The instrument goes into time analysis from the menu.
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return program.Click(cmd_id::ModeTime); }));
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return model.ShowsLive() && model.DatasetType() == TypeVal; }));

    // Recall brings back the spectrum the setup was stored in.
    SelectRows(*grid, {QStringLiteral("Roof north")});
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return recall->isEnabled(); }));
    const int refreshesBefore = sim.Count(QStringLiteral("MODE?"));
    recall->click();
    auto* view = qobject_cast<CDatabaseView*>(program.Frame().View());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(JourneyProgram::WaitFor([&] {
        return sim.Count(QStringLiteral("MODE?")) > refreshesBefore && model.ShowsLive() && model.DatasetType() == TypeSpec
               && view->ModeCombo()->currentText() == QStringLiteral("Spectrum Analysis");
    })) << "shown type " << model.DatasetType() << ", mode box " << view->ModeCombo()->currentText().toStdString()
        << "; instrument got " << Received(sim);
    // After the recall the instrument is asked whether the setup wants a range search.
    QStringList sent = sim.ReceivedCommands();
    sent.removeAll(QStringLiteral("ERROR?"));
    const qsizetype recalled = sent.indexOf(QStringLiteral("SU_RECALL 3"));
    ASSERT_GE(recalled, 0) << Received(sim);
    EXPECT_EQ(sent.value(recalled + 1), QStringLiteral("MR_SEARCH_SETUP?"));
    EXPECT_EQ(RowNames(*grid), QStringList({"Factory Settings", "Roof north", "Setup 1", "Setup 2"}));
    program.SaveShot(QStringLiteral("setup-recalled"));

    // Delete: one clear per chosen setup, then the list without them.
    SelectRows(*grid, {QStringLiteral("Setup 1"), QStringLiteral("Roof north")});
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return remove->isEnabled(); }));
    remove->click();
    ASSERT_TRUE(JourneyProgram::WaitFor([&] {
        return RowNames(*grid) == QStringList({"Factory Settings", "Setup 2"}) && store->isEnabled();
    })) << RowNames(*grid).join('|').toStdString() << "; instrument got " << Received(sim);
    EXPECT_EQ(sim.Count(QStringLiteral("SU_CLR 1")), 1);
    EXPECT_EQ(sim.Count(QStringLiteral("SU_CLR 3")), 1);
    EXPECT_EQ(sim.Count(QStringLiteral("SU_CLR 2")), 0);
    EXPECT_EQ(sim.Count(QStringLiteral("SU_CLR_ALL")), 0);
    program.SaveShot(QStringLiteral("setup-deleted"));
    EXPECT_TRUE(program.prompt.asked.isEmpty()) << program.prompt.asked.join(" | ").toStdString();
}
