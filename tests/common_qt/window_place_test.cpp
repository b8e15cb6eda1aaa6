// Where a program's window opens: on the screen, whatever size it has.
#include <gtest/gtest.h>

#include "common/qt/module_window.h"

namespace quiralto::qt {
namespace {

// Size is cut to the area first, then the position is moved. For the designed place, 193 + 1228 =
// 1421 passes 1366, so x becomes 1366 - 1228 = 138; likewise y becomes 728 - 613 = 115.
TEST(WindowPlaceTest, TheWindowIsFittedToTheAvailableAreaAndMovedOntoIt) {
    const QRect laptop(0, 0, 1366, 728);  // 1366 x 768 less a 40-pixel task bar
    // Starts at x 1366, so places are desktop coordinates: 2000 + 1228 = 3228 stays within 1366 +
    // 1920 = 3286.
    const QRect second(1366, 0, 1920, 1040);
    const struct {
        const char* what;
        QRect wanted;
        QRect available;
        QRect placed;
    } cases[] = {
        {"the designed place on a small screen", {193, 142, 1228, 613}, laptop, {138, 115, 1228, 613}},
        {"a place that fits stays", {10, 20, 1228, 613}, laptop, {10, 20, 1228, 613}},
        {"a place stored on a screen no longer there", {3000, 100, 1228, 613}, laptop, {138, 100, 1228, 613}},
        {"above and left of the screen", {-500, -300, 800, 600}, laptop, {0, 0, 800, 600}},
        {"larger than the screen", {50, 50, 1600, 900}, laptop, {0, 0, 1366, 728}},
        {"on the second screen", {2000, 100, 1228, 613}, second, {2000, 100, 1228, 613}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitInto(c.wanted, c.available), c.placed) << c.what;
}

}  // namespace
}  // namespace quiralto::qt
