// The bar over the remote operation of a live session: its zoom rows follow
// the first live spectrum, and "Exec Zoom" makes the instrument measure the
// zoomed range.
#include "ModeOptionsFixture.h"

#include "core/Hints.h"
#include "link/CommandNames.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/ModeOptionModel.h"
#include "remote/RemoteOperation.h"
#include "ui/remote/ModeOptionsBar.h"
#include "ui/remote/MrSearchDialog.h"
#include "ui/remote/ValueEditDialog.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

TEST(ModeOptionsLive, ZoomRowsFollowTheLiveSpectrumAndExecZoomMeasuresThem)
{
    ModeOptionsFixture f({"--sweep-ms", "100"});
    RemoteOperation remote(f.session.Session().Link(), f.session.State(), f.session.Session().Notify(),
                           f.session.Conn(), f.session.prompt);
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionsBar bar(MakeModeOptionContext(remote));
    bar.resize(320, 520);
    bar.show();
    ModeOptionModel& model = bar.Model();
    const int zoomMin = FindModeOptionRow(model.Rows(), "Zoom min");
    ASSERT_GE(zoomMin, 0);
    EXPECT_FALSE(model.Rows()[zoomMin].editable);

    // Live ticks until the first spectrum has set the live zoom range.
    SpectrumState& spectrum = remote.Model().Spectrum();
    for (int tick = 0; tick < 50 && !spectrum.liveZoomSet; ++tick) {
        f.session.Conn().OnSecondTick();
        InstrumentSession::RunUntil([&] { return !f.session.Conn().StepPending(); }, 5000);
        InstrumentSession::RunUntil([] { return false; }, 150);
    }
    ASSERT_TRUE(spectrum.liveZoomSet);
    ASSERT_TRUE(model.Rows()[zoomMin].editable);
    EXPECT_EQ(model.Rows()[zoomMin].valueText, FrequencyText(spectrum.liveZoomMin));

    if (const QByteArray dir = qgetenv("ZEV_SCREENSHOT_DIR"); !dir.isEmpty())
        bar.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("mode-options-bar.png"));

    // Narrow the zoom from the bar's rows, then let the instrument measure it.
    ASSERT_TRUE(model.SetValue(zoomMin, 900e6));
    ASSERT_TRUE(model.SetValue(FindModeOptionRow(model.Rows(), "Zoom max"), 1.2e9));
    EXPECT_EQ(spectrum.liveZoomMin, 900e6);
    f.MarkCommands();
    ASSERT_TRUE(model.Press(FindModeOptionRow(model.Rows(), "Exec Zoom")));
    ASSERT_TRUE(f.WaitIdle());
    const QStringList sent = f.CommandsBeforeRefresh();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent.mid(sent.size() - 2), QStringList({"F_MIN 9e+08", "F_MAX 1.2e+09"}));
    EXPECT_EQ(f.session.State().Parameter(labels::Fmin)->ToText(), "9e+08");
    EXPECT_EQ(f.session.State().Parameter(labels::Fmax)->ToText(), "1.2e+09");
    // The refresh emptied the display; the bar shows the new range.
    const int fmin = FindModeOptionRow(model.Rows(), "Fmin");
    ASSERT_GE(fmin, 0);
    EXPECT_EQ(model.Rows()[fmin].valueText, "900 MHz");
}

} // namespace

namespace {

TEST(ModeOptionsLive, SearchDialogFollowsTheSearchAndCancelStopsIt)
{
    ModeOptionsFixture f({"--mr-search-ms", "60000"});
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionsBar bar(f.Context());
    QPointer<MrSearchDialog> dialog;
    QObject::connect(&bar.Model(), &ModeOptionModel::mrSearchStarted, [&] {
        dialog = bar.findChild<MrSearchDialog*>();
    });
    ASSERT_TRUE(bar.Model().Press(FindModeOptionRow(bar.Model().Rows(), "MR Search")));
    ASSERT_TRUE(dialog);
    // Shown once the instrument runs the search.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return dialog && dialog->isVisible(); }, 5000));
    EXPECT_EQ(dialog->windowTitle(), "MR Search");
    f.MarkCommands();
    dialog->reject(); // Cancel
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_EQ(f.CommandsBeforeRefresh(), QStringList({"MR_SEARCH_AUTO STOP"}));
    // Closed when the instrument confirmed the stop.
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    EXPECT_TRUE(f.session.Conn().PollingEnabled());
}

} // namespace

namespace {

// A refresh rebuilds the rows while an edit dialog is open: the value goes to
// the row it was typed for, or nowhere when that row is gone.
TEST(ModeOptionsLive, AnOpenEditDialogFollowsItsRowThroughARebuild)
{
    struct Case {
        const char* row;
        const char* typed;
        int unitIndex; // of a frequency dialog, -1 for none
        bool centreAndSpan; // the rebuild shows Fcent/Fspan instead of Fmin/Fmax
        QStringList sent;
    };
    const Case cases[] = {
        // The row moves: the time analysis rows put RBW elsewhere.
        {"RBW", "300", 2, false, {"RBW 300000"}},
        // The row is gone.
        {"Fmin", "500", 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ModeOptionsFixture f;
        ASSERT_TRUE(f.ConnectLive());
        ModeOptionsBar bar(f.Context());
        InstrumentState& state = f.session.State();
        const int index = FindModeOptionRow(bar.Model().Rows(), c.row);
        ASSERT_GE(index, 0);

        bool edited = false;
        QTimer::singleShot(0, &bar, [&] {
            auto* dialog = bar.findChild<ValueEditDialog*>();
            if (dialog == nullptr)
                return;
            if (c.centreAndSpan) {
                const ParameterRow* mode = ParameterForQuery(cmd::F_MODE_Q);
                EXPECT_TRUE(state.SetParameter(mode->label, mode->descriptor, mode->decimals, "CENT_SPAN"));
            } else {
                state.mode = InstrumentState::ModeTime;
            }
            f.session.Session().Notify().Broadcast(HINT_SEQUENCE_END);
            EXPECT_NE(FindModeOptionRow(bar.Model().Rows(), c.row), index);
            dialog->NumberEdit()->setText(QString::fromLatin1(c.typed));
            if (c.unitIndex >= 0)
                dialog->UnitBox()->setCurrentIndex(c.unitIndex);
            edited = dialog->TryAccept();
            if (!edited)
                dialog->reject();
        });
        f.MarkCommands();
        bar.EditRow(index);
        ASSERT_TRUE(edited) << f.session.prompt.texts.join('|').toStdString();
        ASSERT_TRUE(f.WaitIdle());
        EXPECT_EQ(f.CommandsBeforeRefresh(), c.sent);
        EXPECT_TRUE(f.session.prompt.texts.isEmpty());
    }
}

} // namespace

namespace {

QTreeWidgetItem* ItemOf(QTreeWidget& grid, const QString& label)
{
    const QList<QTreeWidgetItem*> found = grid.findItems(label, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.front();
}

// Runs `act` (which should open an edit dialog of the bar) and hands the
// dialog to `inDialog`, which must close it; false when none opened.
bool WithDialog(ModeOptionsBar& bar, const std::function<void()>& act,
                const std::function<void(ValueEditDialog&)>& inDialog)
{
    bool opened = false;
    QTimer::singleShot(0, &bar, [&] {
        if (auto* dialog = bar.findChild<ValueEditDialog*>()) {
            opened = true;
            inDialog(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    act();
    return opened;
}

// An edit the instrument would refuse: the dialog names the parameter and
// its range, refuses the value with that range, and nothing is sent.
TEST(ModeOptionsLive, TheEditDialogRefusesWhatTheOtherValuesForbid)
{
    ModeOptionsFixture f;
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionsBar bar(f.Context());
    const int fmin = FindModeOptionRow(bar.Model().Rows(), "Fmin");
    ASSERT_GE(fmin, 0);
    f.MarkCommands();
    QString hint;
    const bool opened = WithDialog(bar, [&] { bar.EditRow(fmin); }, [&](ValueEditDialog& dialog) {
        hint = dialog.RangeHint();
        dialog.NumberEdit()->setText("3.5");
        dialog.UnitBox()->setCurrentIndex(0); // GHz: above Fmax
        EXPECT_FALSE(dialog.TryAccept());
        dialog.NumberEdit()->setText("3 GHz");
        EXPECT_FALSE(dialog.TryAccept());
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(hint, "Allowed: 9 kHz to 3 GHz (Fmax, excluded)");
    EXPECT_EQ(f.session.prompt.texts,
              QStringList({"Fmin: Invalid Input: Legal values range from 9 kHz to 3 GHz (Fmax, excluded).",
                           "Invalid Input."}));
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_TRUE(f.CommandsSinceMark().filter("F_MIN ").isEmpty());
    EXPECT_EQ(f.session.Session().Link().Link().State(), LinkState::Connected);
}

// A single click on a value cell or Enter on its row opens the editor; the
// grid never scrolls sideways, and at the width it asks for every value and
// drop-down shows whole; each row has a tooltip of its own.
TEST(ModeOptionsLive, ClickOrEnterEditsAndTheBarFitsItsContent)
{
    ModeOptionsFixture f;
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionsBar bar(f.Context());
    bar.resize(bar.sizeHint().width(), 600);
    bar.show();
    QTreeWidget& grid = *bar.Grid();
    QTreeWidgetItem* fmin = ItemOf(grid, "Fmin");
    ASSERT_NE(fmin, nullptr);

    const QRect cell = grid.visualItemRect(fmin).intersected(
        QRect(grid.header()->sectionPosition(1), 0, grid.header()->sectionSize(1), grid.viewport()->height()));
    EXPECT_TRUE(WithDialog(bar, [&] { QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center()); },
                           [](ValueEditDialog&) {}));
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    grid.setCurrentItem(fmin);
    EXPECT_TRUE(WithDialog(bar, [&] { QTest::keyClick(&grid, Qt::Key_Return); }, [](ValueEditDialog&) {}));

    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(grid.font());
    QStringList tips;
    for (QTreeWidgetItemIterator it(&grid); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const QString label = item->text(0);
        QWidget* widget = grid.itemWidget(item, 1) ? grid.itemWidget(item, 1) : grid.itemWidget(item, 0);
        const QString tip = widget ? widget->toolTip() : item->toolTip(0);
        EXPECT_FALSE(tip.isEmpty()) << label.toStdString();
        tips << tip;
        if (auto* box = qobject_cast<QComboBox*>(grid.itemWidget(item, 1))) {
            EXPECT_GE(box->width(), box->sizeHint().width()) << label.toStdString();
        } else if (!item->text(1).isEmpty()) {
            EXPECT_GT(grid.header()->sectionSize(1), metrics.horizontalAdvance(item->text(1)))
                << label.toStdString();
        }
    }
    tips.removeDuplicates();
    int rows = 0;
    for (QTreeWidgetItemIterator it(&grid); *it; ++it)
        ++rows;
    EXPECT_EQ(tips.size(), rows);
    EXPECT_TRUE(fmin->toolTip(1).contains("Allowed: 9 kHz to 3 GHz (Fmax, excluded)"))
        << fmin->toolTip(1).toStdString();

    // Narrower than its content: the values are elided, nothing scrolls.
    bar.resize(160, 600);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(ItemOf(grid, "Unit")).center());
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
}

} // namespace
