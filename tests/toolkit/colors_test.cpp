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
