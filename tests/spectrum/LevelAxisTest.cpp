// The level axis of the spectrum chart from the model's scale and unit.
#include "SpectrumFixture.h"

#include "data/DatasetLabels.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/LevelAxis.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

// Makes a three-point spectrum in the given unit and sets its header's level scale from text;
// EXPECT_TRUE flags a reference or range the parameters refuse.
std::unique_ptr<CSpecData> Scaled(const char* unit, const char* reference, const char* range)
{
    auto spec = test::MakeSpectrum({1, 2, 3}, 900e6, 100e3, QString::fromLatin1(unit));
    EXPECT_TRUE(spec->Parameter(label::YScaleRef)->SetFromText(reference));
    EXPECT_TRUE(spec->Parameter(label::YScaleRange)->SetFromText(range));
    return spec;
}

TEST(LevelAxis, LiveSpectrumUsesTheScaleAndUnitOfItsHeader)
{
    struct Case {
        const char* unit;
        const char* reference;
        const char* range;
        double bottom;
        double top;
        const char* title;
    };
    // Logarithmic units span from reference minus range up to the reference, e.g. 140 - 60 = 80
    // dBuV/m. Linear units start at zero and end at the reference, and a zero reference gives a
    // top of 1.
    const Case cases[] = {
        {"dBuV/m", "140", "60", 80.0, 140.0, "E-Field [dB\u00b5V/m]"},
        {"dBm", "-20", "100", -120.0, -20.0, "Power [dBm]"},
        {"dBA/m", "-30.5", "20", -50.5, -30.5, "H-Field [dBA/m]"},
        // Linear units start at zero.
        {"V/m", "10", "60", 0.0, 10.0, "E-Field [V/m]"},
        // A reference at zero in a linear unit still gives an axis.
        {"W/m^2", "0", "40", 0.0, 1.0, "Pow. D. [W/m\u00b2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        CDisplayModel model;
        model.ApplyLiveDataset(Scaled(c.unit, c.reference, c.range), 0);
        const LevelAxis axis = SpectrumLevelAxis(model);
        EXPECT_DOUBLE_EQ(axis.bottom, c.bottom);
        EXPECT_DOUBLE_EQ(axis.top, c.top);
        EXPECT_EQ(axis.title, QString::fromUtf8(c.title));
    }
}

TEST(LevelAxis, ChosenScaleWinsAndStoredDataShowsInItsDisplayUnit)
{
    CDisplayModel model;
    model.ApplyLiveDataset(Scaled("dBuV/m", "140", "60"), 0);
    // The chosen scale, top 120 with range 40, overrides the header's 140 and 60 and gives 80 to
    // 120.
    model.SetYScale(120, 40);
    LevelAxis axis = SpectrumLevelAxis(model);
    EXPECT_DOUBLE_EQ(axis.bottom, 80.0);
    EXPECT_DOUBLE_EQ(axis.top, 120.0);

    // Stored at 120 dBuV/m, shown in V/m: 1 V/m at the top.
    CDisplaySettings settings;
    ASSERT_TRUE(settings.Setting(setting::Unit)->SetFromText("V/m"));
    // 120 dBuV/m is 10^(120/20) = 10^6 µV/m, which is 1 V/m; the converted top is compared within
    // a tolerance.
    model.SetStoredDataset(Scaled("dBuV/m", "120", "60"), settings);
    axis = SpectrumLevelAxis(model);
    EXPECT_DOUBLE_EQ(axis.bottom, 0.0);
    EXPECT_NEAR(axis.top, 1.0, 1e-6);
    EXPECT_EQ(axis.title, QStringLiteral("E-Field [V/m]"));
}

} // namespace
} // namespace zev
