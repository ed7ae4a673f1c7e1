// The contrast ratio against figures worked out by hand from the guidelines' formula.
#include "toolkit/colors.h"

#include <gtest/gtest.h>

namespace {

TEST(Colors, ContrastRatiosAsTheGuidelinesGiveThem) {
    namespace c = toolkit::colors;
    struct Case {
        toolkit::Rgb a;
        toolkit::Rgb b;
        double ratio;
    };
    const Case cases[] = {
        {c::black, c::white, 21.0},
        {c::white, c::black, 21.0},
        {c::lime, c::lime, 1.0},
        {{0x6D, 0x6D, 0x6D}, c::lime, 3.77},  // the grey of disabled text on lime
        {{0x6D, 0x6D, 0x6D}, c::red, 1.29},
        {c::black, c::red, 5.25},
        {c::black, c::lime, 15.30},
    };
    for (const Case& k : cases) EXPECT_NEAR(toolkit::contrastRatio(k.a, k.b), k.ratio, 0.01);
}

}  // namespace

namespace {

// Black or white text on any colour reads at 4.5:1 or better: swept over the colour cube in steps of 15.
TEST(Colors, ReadableTextOnAnyBackgroundReachesFourAndAHalfToOne) {
    namespace c = toolkit::colors;
    EXPECT_EQ(toolkit::readableTextOn(c::white), c::black);
    EXPECT_EQ(toolkit::readableTextOn(c::navy), c::white);
    EXPECT_EQ(toolkit::readableTextOn({0xd3, 0x2f, 0x2f}), c::white);  // black gives 4.2:1 on this red
    double least = 21;
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) {
                const toolkit::Rgb background{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                              static_cast<std::uint8_t>(b)};
                least = std::min(least, toolkit::contrastRatio(toolkit::readableTextOn(background), background));
            }
        }
    }
    EXPECT_GE(least, 4.58);
}

}  // namespace
