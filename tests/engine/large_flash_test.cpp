// Large flashes: a flash is large when it lights more than a quarter of some 10 x 7.5 degree field, after clipping
// to the lamp window; the field's size in pixels follows the screen's density.
#include "engine/large_flash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using engine::LampView;
using engine::PixelRect;

constexpr PixelRect kWindowArea{0, 0, 791, 612};  // the lamp window's client area

LampView circle(double left, double top, double diameter, PixelRect area = kWindowArea, double ppd = 34.1) {
    return {false, {left, top, diameter, diameter}, area, ppd};
}

TEST(LargeFlash, PixelsPerDegreeFollowTheScreensDensityOrFallBackToTheReferenceScreen) {
    const double tanOneDegree = std::tan(std::numbers::pi / 180);
    struct Case {
        const char* name;
        int widthPixels, heightPixels;
        double widthMm, heightMm;
        double expected;
    };
    const std::vector<Case> cases = {
        {"96 dpi, 1600 x 1000", 1600, 1000, 423.33, 264.58, 1600 / 423.33 * 560 * tanOneDegree},
        {"96 dpi, 1366 x 768: the same density, the same degree", 1366, 768, 361.42, 203.2,
         1600 / 423.33 * 560 * tanOneDegree},
        {"a dense laptop panel", 2880, 1800, 302, 189, 1800 / 189.0 * 560 * tanOneDegree},
        {"the sparser axis counts", 1000, 1000, 200, 250, 4 * 560 * tanOneDegree},
        {"no size reported", 1600, 1000, 0, 0, engine::kReferencePixelsPerDegree},
        {"an implausible size", 1600, 1000, 5, 3, engine::kReferencePixelsPerDegree},
        {"no pixels", 0, 0, 300, 200, engine::kReferencePixelsPerDegree},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(engine::pixelsPerDegree(c.widthPixels, c.heightPixels, c.widthMm, c.heightMm), c.expected, 0.01);
    }
    // the usual estimate: a quarter of 341 x 256 pixels on the 1024 x 768 screen
    EXPECT_NEAR(engine::largeFlashThreshold(34.1), 341.0 * 255.75 / 4, 1);
}

TEST(LargeFlash, LitAreaIsMeasuredInsideTheBestPlacedFieldAfterClipping) {
    const double field = 341.0 * 255.75;
    struct Case {
        const char* name;
        LampView view;
        double expected;
    };
    const std::vector<Case> cases = {
        {"a circle inside the field: all of it", circle(34, 26, 250), std::numbers::pi * 125 * 125},
        {"screen mode: the field filled", {true, {}, kWindowArea, 34.1}, field},
        {"screen mode in a small window: the whole window", {true, {}, {0, 0, 200, 100}, 34.1}, 20000},
        {"a circle larger than the field: the field filled", circle(34, 26, 1000), field},
        // the window shows only the 2000 px circle's top-left arc: its corner at (34, 26) is outside the circle
        {"the 2000 px circle, its unlit corner avoided", circle(34, 26, 2000), field},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(engine::largestLitAreaInField(c.view), c.expected, c.expected * 0.005);
    }
    // a 250 px circle centred at (866, 687) shows only its top-left arc in the window's 50 x 50 corner
    const double corner = engine::largestLitAreaInField(circle(741, 562, 250));
    EXPECT_GT(corner, 0);
    EXPECT_LT(corner, 50 * 50);
}

TEST(LargeFlash, TheLampsSizesAndScreenModeSortIntoLargeAndNot) {
    struct Case {
        const char* name;
        LampView view;
        bool large;
    };
    // at 96 dpi the lamp window's circles at their place, and the same circles centred on a full screen
    const double ppd96 = engine::pixelsPerDegree(1600, 1000, 423.33, 264.58);
    const PixelRect fullScreen{0, 0, 1600, 1000};
    auto centred = [&](double diameter) {
        return circle((1600 - diameter) / 2, (1000 - diameter) / 2, diameter, fullScreen, ppd96);
    };
    std::vector<Case> cases;
    for (const double diameter : {10, 32, 40, 100}) {
        cases.push_back({"small circle in the window", circle(34, 26, diameter), false});
        cases.push_back({"small circle in the window, 96 dpi", circle(34, 26, diameter, kWindowArea, ppd96), false});
        cases.push_back({"small circle, full screen", centred(diameter), false});
    }
    for (const double diameter : {250, 500, 1000, 2000}) {
        cases.push_back({"large circle in the window", circle(34, 26, diameter), true});
        cases.push_back({"large circle in the window, 96 dpi", circle(34, 26, diameter, kWindowArea, ppd96), true});
        cases.push_back({"large circle, full screen", centred(diameter), true});
    }
    cases.push_back({"screen mode in the window", {true, {}, kWindowArea, 34.1}, true});
    cases.push_back({"screen mode, full screen", {true, {}, fullScreen, ppd96}, true});
    cases.push_back({"screen mode in a window shrunk to 120 x 90", {true, {}, {0, 0, 120, 90}, 34.1}, false});
    cases.push_back({"a 500 px circle pushed out of a small window", circle(34, 26, 500, {0, 0, 150, 120}), false});
    cases.push_back({"a 250 px circle showing only a corner", circle(741, 562, 250), false});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.view.circle.width << " px");
        EXPECT_EQ(engine::flashesAreLarge(c.view), c.large);
    }
}

}  // namespace
