// The display model and its live history without an instrument.
#include "config/FieldValue.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"
#include "remote/DisplayModel.h"
#include "remote/LiveUpdateWatch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>

using namespace zev;

namespace {

// Builds a spectrum that starts at fmin with spacing step; every value is 1 except index points/2,
// which is 10. With 11 points, for example, index 5 is the peak.
std::unique_ptr<CDatasetData> MakeSpectrum(double fmin, double step, int points)
{
    auto data = CreateData(TypeSpec);
    data->CreateDefaultParameters();
    static_cast<FrequencyValue*>(data->Parameter(label::Fmin))->SetValue(fmin);
    auto& spec = static_cast<CSpecData&>(*data);
    spec.SetResolution(step);
    for (int i = 0; i < points; ++i)
        spec.Values().push_back(float(i == points / 2 ? 10 : 1));
    return data;
}

std::unique_ptr<CDatasetData> MakeVal(float value, int overdrive)
{
    auto data = CreateData(TypeVal);
    data->CreateDefaultParameters();
    static_cast<CValData&>(*data).SetValue(value);
    data->SetOverdriveFlag(overdrive);
    return data;
}

} // namespace

// Trace: fmin 1e6, step 1000 and 11 points put the last point at 1e6 + 10 × 1000; the span is
// widened by half a step on each side, to 1e6 − 500 and 1.01e6 + 500. StartCounter reads 1 after
// the first update and stays at 2 from the second on.
TEST(DisplayModel, FirstSpectrumAfterClearedHistorySetsTheSpanOnce)
{
    CDisplayModel model;
    model.ApplyLiveDataset(MakeSpectrum(1e6, 1000, 11), 0);
    ASSERT_TRUE(model.ShowsLive());
    EXPECT_EQ(model.DatasetType(), TypeSpec);
    EXPECT_EQ(model.StartCounter(), 1);
    EXPECT_TRUE(model.Spectrum().liveZoomSet);
    EXPECT_DOUBLE_EQ(model.Spectrum().liveZoomMin, 1e6 - 500);
    EXPECT_DOUBLE_EQ(model.Spectrum().liveZoomMax, 1e6 + 10000 + 500);

    // Later updates keep the user's zoom and marker.
    model.Spectrum().liveZoomMin = 1.002e6;
    model.Spectrum().marker.set = true;
    // The second update must not reset the zoom that was changed by hand just before it.
    model.ApplyLiveDataset(MakeSpectrum(1e6, 1000, 11), 1000);
    EXPECT_EQ(model.StartCounter(), 2);
    EXPECT_DOUBLE_EQ(model.Spectrum().liveZoomMin, 1.002e6);
    model.ApplyLiveDataset(MakeSpectrum(1e6, 1000, 11), 2000);
    EXPECT_EQ(model.StartCounter(), 2);

    // A cleared history makes the next spectrum the first again.
    model.ClearHistory();
    // Second trace: 2e6 + 4 × 2000 = 2e6 + 8000, and the padding is half of 2000, which is 1000.
    model.ApplyLiveDataset(MakeSpectrum(2e6, 2000, 5), 3000);
    EXPECT_EQ(model.StartCounter(), 1);
    EXPECT_DOUBLE_EQ(model.Spectrum().liveZoomMin, 2e6 - 1000);
    EXPECT_DOUBLE_EQ(model.Spectrum().liveZoomMax, 2e6 + 8000 + 1000);
}

TEST(DisplayModel, HistoryKeepsValuesWithTimesFromTheFirstEntry)
{
    CDisplayModel model;
    // Times are given in milliseconds and stored in seconds from the first entry: (12500 − 10000)
    // / 1000 = 2.5.
    model.ApplyLiveDataset(MakeVal(1.5f, 1), 10000);
    model.ApplyLiveDataset(MakeVal(2.5f, 2), 12500);
    const auto& entries = model.History().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FLOAT_EQ(entries[0].time, 0.0f);
    EXPECT_FLOAT_EQ(entries[1].time, 2.5f);
    EXPECT_FLOAT_EQ(entries[1].value, 2.5f);
    EXPECT_EQ(entries[0].overdriveFlag, 1);
    EXPECT_EQ(entries[1].overdriveFlag, 0); // above 1 counts as no overdrive
    EXPECT_EQ(model.StartCounter(), 2);

    // A spectrum keeps no history; the old entries stay for the graphs.
    model.ApplyLiveDataset(MakeSpectrum(1e6, 1000, 3), 13000);
    EXPECT_EQ(model.History().Entries().size(), 2u);

    // Clear resets everything the live path built up: dataset, live flag, history and counter.
    model.Clear();
    EXPECT_FALSE(model.ShowsLive());
    EXPECT_EQ(model.Dataset(), nullptr);
    EXPECT_TRUE(model.History().IsEmpty());
    EXPECT_EQ(model.StartCounter(), 0);
}

TEST(DisplayModel, UmtsHistoryFollowsTheGraphContent)
{
    struct Case {
        const char* content;
        float expected;
    };
    // Which Utab figure goes into the history depends on GraphContent: VALUE stores Total (3) and
    // MAX_VALUE stores TotalMax (4).
    for (const Case& c : {Case{"VALUE", 3.0f}, Case{"MAX_VALUE", 4.0f}}) {
        SCOPED_TRACE(c.content);
        LiveHistory history;
        auto data = CreateData(TypeUtab);
        data->CreateDefaultParameters();
        ASSERT_TRUE(data->Parameter(label::GraphContent)->SetFromText(c.content));
        static_cast<CUtabData&>(*data).SetTotal(3.0f);
        static_cast<CUtabData&>(*data).SetTotalMax(4.0f);
        ASSERT_TRUE(history.Append(*data, 0));
        EXPECT_FLOAT_EQ(history.Entries().at(0).value, c.expected);
    }
    LiveHistory history;
    auto tab = CreateData(TypeTab);
    // A Tab dataset has no value for the history, so Append refuses it and leaves the history
    // empty.
    EXPECT_FALSE(history.Append(*tab, 0));
    EXPECT_TRUE(history.IsEmpty());
}

// A live spectrum whose header carries the instrument's unit and scale.
std::unique_ptr<CDatasetData> ScaledSpectrum(const char* unit, const char* reference, const char* range)
{
    // EXPECT_TRUE flags a text that a parameter refuses without ending the helper, so the calling
    // test still runs and fails where it looks.
    auto data = MakeSpectrum(1e6, 1000, 11);
    EXPECT_TRUE(data->Parameter(label::Unit)->SetFromText(unit));
    EXPECT_TRUE(data->Parameter(label::YScaleRef)->SetFromText(reference));
    EXPECT_TRUE(data->Parameter(label::YScaleRange)->SetFromText(range));
    return data;
}

// Each live dataset brings its own YScaleRef and YScaleRange until SetYScale fixes a scale; after
// that, live headers no longer change it.
TEST(DisplayModel, EveryLiveDatasetBringsItsScaleUnlessOneIsChosen)
{
    CDisplayModel model;
    // The first spectrum after connecting.
    model.ApplyLiveDataset(ScaledSpectrum("dBuV/m", "140", "60"), 0);
    EXPECT_DOUBLE_EQ(model.YScaleRef(), 140);
    EXPECT_DOUBLE_EQ(model.YScaleRange(), 60);
    // The unit was changed: the next spectrum has the new reference.
    model.ApplyLiveDataset(ScaledSpectrum("dBm", "-6.5", "80"), 1000);
    EXPECT_DOUBLE_EQ(model.YScaleRef(), -6.5);
    EXPECT_DOUBLE_EQ(model.YScaleRange(), 80);

    // A scale chosen for the display stays over live updates.
    model.SetYScale(-20, 40);
    model.ApplyLiveDataset(ScaledSpectrum("dBm", "-6.5", "80"), 2000);
    EXPECT_DOUBLE_EQ(model.YScaleRef(), -20);
    EXPECT_DOUBLE_EQ(model.YScaleRange(), 40);
}

TEST(DisplayModel, AfterAModeChangeTheScaleComesFromTheNewModesData)
{
    // When the switch ends the instrument state still holds the old mode's
    // scale; its refresh and the new mode's data come after.
    CDisplayModel model;
    model.ApplyLiveDataset(ScaledSpectrum("dBm", "-12.5", "40"), 0);
    model.ApplyLiveDataset(ScaledSpectrum("dBm", "-12.5", "40"), 1000);
    model.SetYScale(-30, 20);
    model.Spectrum().marker.set = true;
    // ReapplySettings drops the counter back to 1 and clears the marker, the zoom flag and the
    // chosen scale, so the next data sets them again.
    model.ReapplySettings();
    EXPECT_EQ(model.StartCounter(), 1);
    EXPECT_FALSE(model.Spectrum().marker.set);
    EXPECT_FALSE(model.Spectrum().liveZoomSet);
    EXPECT_FALSE(model.YScaleChosen());

    model.Clear(); // the state refresh
    model.ApplyLiveDataset(ScaledSpectrum("dBuV/m", "137", "100"), 2000);
    EXPECT_DOUBLE_EQ(model.YScaleRef(), 137);
    EXPECT_DOUBLE_EQ(model.YScaleRange(), 100);
}

TEST(DisplayModel, StoredDatasetBringsItsOwnSettingsAndScale)
{
    CDisplayModel model;
    model.ApplyLiveDataset(MakeVal(1.0f, 1), 0);
    auto stored = MakeSpectrum(1e6, 1000, 11);
    ASSERT_TRUE(stored->Parameter(label::YScaleRef)->SetFromText("20"));
    CDisplaySettings settings;
    ASSERT_TRUE(settings.Setting(setting::LineWidth)->SetFromText("3"));
    // The stored dataset brings its own scale (20) and display settings, and these stay apart from
    // the live settings, as the last check shows through LineWidth 3.
    model.SetStoredDataset(std::move(stored), settings);
    EXPECT_TRUE(model.ShowsStored());
    EXPECT_FALSE(model.ShowsLive());
    EXPECT_DOUBLE_EQ(model.YScaleRef(), 20);
    EXPECT_EQ(model.Settings().Setting(setting::LineWidth)->ToText(), "3");
    EXPECT_FALSE(model.LiveSettings().IsEqual(model.Settings()));
}

namespace {

// A spectrum that always takes the same memory, as the next dataset often
// takes the memory of one deleted just before.
class SameAddressSpec : public CSpecData {
public:
    // Every allocation hands back the same static buffer, so each new SameAddressSpec gets the
    // address of the one before it; a size that would not fit throws bad_alloc.
    static void* operator new(std::size_t size)
    {
        if (size > sizeof(s_memory))
            throw std::bad_alloc();
        return s_memory;
    }
    // Releases nothing, so the buffer stays ready for the next new.
    static void operator delete(void*) {}

private:
    // Aligned to max_align_t and 64 bytes larger than CSpecData, so the derived object fits as
    // long as it adds no more than that.
    alignas(std::max_align_t) static inline unsigned char s_memory[sizeof(CSpecData) + 64];
};

std::unique_ptr<CDatasetData> SameAddressSpectrum()
{
    auto data = std::unique_ptr<CDatasetData>(new SameAddressSpec);
    data->CreateDefaultParameters();
    static_cast<CSpecData&>(*data).SetResolution(1000);
    static_cast<CSpecData&>(*data).Values() = {1.0f, 5.0f, 1.0f};
    return data;
}

} // namespace

// TakeNew must report each applied live dataset exactly once, even when two of them share an
// address; the three applies give LiveUpdateCount 3.
TEST(DisplayModel, EveryNewLiveDatasetIsSeenOnceWhateverItsAddress)
{
    CDisplayModel model;
    LiveUpdateWatch watch;
    EXPECT_FALSE(watch.TakeNew(model));
    model.ApplyLiveDataset(MakeSpectrum(1e6, 1000, 5), 0);
    EXPECT_TRUE(watch.TakeNew(model));
    EXPECT_FALSE(watch.TakeNew(model)); // the same dataset, notified again

    model.Clear(); // a state refresh empties the display
    EXPECT_FALSE(watch.TakeNew(model));
    model.ApplyLiveDataset(SameAddressSpectrum(), 1000);
    const CDatasetData* first = model.Dataset();
    EXPECT_TRUE(watch.TakeNew(model));

    model.Clear();
    EXPECT_FALSE(watch.TakeNew(model));
    model.ApplyLiveDataset(SameAddressSpectrum(), 2000);
    ASSERT_EQ(model.Dataset(), first); // the memory was taken again
    EXPECT_TRUE(watch.TakeNew(model));
    EXPECT_EQ(model.LiveUpdateCount(), 3u);
}
