// The level axis of the live spectrum follows the instrument's unit and
// Y scale: after connecting and after a unit change.
#include "LiveFixture.h"

#include "data/DatasetTypes.h"
#include "data/SpecData.h"
#include "data/UtabData.h"
#include "link/InstrumentSession.h"
#include "remote/LevelAxis.h"
#include "remote/ModeOptionModel.h"
#include "remote/ModeOptionRows.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zev;
using namespace zev::test;

namespace {

// Ticks until a live spectrum is shown.
bool TickUntilSpectrum(LiveFixture& f)
{
    for (int tick = 0; tick < 20; ++tick) {
        if (!f.Tick())
            return false;
        if (f.Model().ShowsLive() && f.Model().DatasetType() == TypeSpec)
            return true;
    }
    return false;
}

// Ticks until live data of `type` is shown.
bool TickUntilType(LiveFixture& f, int type)
{
    for (int tick = 0; tick < 20; ++tick) {
        if (!f.Tick())
            return false;
        if (f.Model().ShowsLive() && f.Model().DatasetType() == type)
            return true;
    }
    return false;
}

// The highest level lies on the axis and fills at least a tenth of it, so
// the signal is seen and not flat on the axis.
void ExpectShown(double highest, const LevelAxis& axis, const char* what)
{
    EXPECT_LE(highest, axis.top) << what << ": " << highest << " above the axis " << axis.bottom << ".." << axis.top;
    EXPECT_GE(highest - axis.bottom, 0.1 * (axis.top - axis.bottom))
        << what << ": " << highest << " flat on the axis " << axis.bottom << ".." << axis.top;
}

} // namespace

// What a new user sees first: the instrument as it starts, its first live
// spectrum and, after a switch, its first UMTS table on the level axis the
// display model gives the charts.
TEST(LiveScaleSim, TheFirstLivePicturesShowTheirSignals)
{
    LiveFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(TickUntilType(f, TypeSpec));
    const auto& levels = static_cast<const CSpecData&>(*f.Model().Dataset()).Values();
    ExpectShown(*std::max_element(levels.begin(), levels.end()), LevelZoomOf(f.Model()).shown, "spectrum");

    f.Remote().SwitchMode(InstrumentState::ModeUmts);
    ASSERT_TRUE(InstrumentSession::RunUntil([&] {
        return f.Session().Link().Sequence().Target() == nullptr && f.State().StateComplete();
    }, 20000));
    ASSERT_TRUE(TickUntilType(f, TypeUtab));
    const auto& utab = static_cast<const CUtabData&>(*f.Model().Dataset());
    double highest = std::max(utab.Total(), utab.Analog());
    for (const UtabCellRecord& cell : utab.Cells())
        highest = std::max<double>(highest, cell.value);
    ExpectShown(highest, LevelZoomOf(f.Model()).shown, "UMTS bars");
}

TEST(LiveScaleSim, AfterConnectingTheTraceLiesInsideTheInstrumentsScale)
{
    LiveFixture f({"--sweep-ms", "1", "--answer", "UNIT?=dBuV/m", "--answer", "Y_REF?=140", "--answer",
                   "Y_RANGE?=100"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(TickUntilSpectrum(f));

    const LevelAxis axis = SpectrumLevelAxis(f.Model());
    EXPECT_DOUBLE_EQ(axis.bottom, 40.0);
    EXPECT_DOUBLE_EQ(axis.top, 140.0);
    EXPECT_EQ(axis.title, QString::fromUtf8("E-Field [dB\u00b5V/m]"));
    const auto& levels = static_cast<const CSpecData&>(*f.Model().Dataset()).Values();
    const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_GT(*low, axis.bottom);
    EXPECT_LT(*high, axis.top);
}

TEST(LiveScaleSim, AUnitChangeBringsTheReferenceInTheNewUnit)
{
    LiveFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(TickUntilSpectrum(f));
    // 1 V/m at the top, from zero.
    LevelAxis axis = SpectrumLevelAxis(f.Model());
    EXPECT_DOUBLE_EQ(axis.bottom, 0.0);
    EXPECT_DOUBLE_EQ(axis.top, 1.0);
    EXPECT_EQ(axis.title, QStringLiteral("E-Field [V/m]"));

    ModeOptionModel options(MakeModeOptionContext(f.Remote()));
    options.Rebuild();
    const int row = FindModeOptionRow(options.Rows(), QStringLiteral("Unit"));
    ASSERT_GE(row, 0);
    const int dbuv = int(options.Rows()[size_t(row)].keywords.indexOf(QStringLiteral("dBuV/m")));
    ASSERT_GE(dbuv, 0);
    f.Mark();
    ASSERT_TRUE(options.Choose(row, dbuv));
    ASSERT_TRUE(f.WaitForIdle());
    ASSERT_TRUE(f.SinceMark().contains(QStringLiteral("UNIT dBuV/m")));
    ASSERT_TRUE(TickUntilSpectrum(f));

    // The instrument's reference stands for the same 1 V/m: 120 dBuV/m.
    axis = SpectrumLevelAxis(f.Model());
    EXPECT_DOUBLE_EQ(axis.top, 120.0);
    EXPECT_DOUBLE_EQ(axis.bottom, 60.0);
    EXPECT_EQ(axis.title, QString::fromUtf8("E-Field [dB\u00b5V/m]"));
}
