/*
 * Tests the stored window placement: its fixed 44-byte record and the moving of a frame back onto
 * the screens. Encode and Decode have to round-trip, and any record of another size is treated as
 * no placement. PlaceInside is checked against two screens set side by side.
 */
#include "core/WindowPlacement.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(WindowPlacementTest, KeepsTheFortyFourByteRecord)
{
    const WindowPlacement placement{QRect(-8, 20, 1100, 700), true};
    const QByteArray data = placement.Encode();
    ASSERT_EQ(data.size(), 44);
    // length, flags, show state, then the normal rectangle from byte 28.
    EXPECT_EQ(data.left(12), QByteArray::fromHex("2c000000" "00000000" "03000000"));
    EXPECT_EQ(data.mid(28), QByteArray::fromHex("f8ffffff" "14000000" "44040000" "d0020000"));
    EXPECT_EQ(WindowPlacement::Decode(data), placement);
    // Anything else is no placement: the window starts at its default place.
    EXPECT_FALSE(WindowPlacement::Decode(data.left(43)).has_value());
    EXPECT_FALSE(WindowPlacement::Decode(QByteArray(44, '\0')).has_value());
}

TEST(WindowPlacementTest, PlacedWhollyInsideTheScreenItOverlapsMost)
{
    const QRect left(0, 0, 1366, 738);    // a laptop screen less its panel
    const QRect right(1366, 0, 1920, 1050);
    struct Case {
        const char* what;
        QRect frame;
        QRect expected;
    };
    const Case cases[] = {
        {"inside stays", QRect(100, 50, 800, 600), QRect(100, 50, 800, 600)},
        {"status bar below the screen", QRect(100, 158, 1100, 600), QRect(100, 138, 1100, 600)},
        {"title bar above the screen", QRect(100, -30, 800, 600), QRect(100, 0, 800, 600)},
        {"taller than the screen", QRect(10, 20, 1100, 790), QRect(10, 0, 1100, 738)},
        {"mostly on the second screen", QRect(1300, 500, 800, 600), QRect(1366, 450, 800, 600)},
        {"on no screen", QRect(5000, 5000, 400, 300), QRect(966, 438, 400, 300)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceInside(c.frame, {left, right}), c.expected) << c.what;
}

} // namespace
} // namespace zev
