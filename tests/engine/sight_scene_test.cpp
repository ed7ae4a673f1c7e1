// Sight conditions: the scene read back at given times on the session's clock. The lamp's timeline is the test's own;
// the scene may only change what is seen of it.
#include "engine/sight_scene.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::LampState;
using engine::LampView;
using engine::SightCondition;
using engine::SightConditions;
using engine::SightLook;
using engine::SightPreset;
using engine::SightScene;
using toolkit::Millis;
using toolkit::Rgb;

constexpr Rgb kYellow = toolkit::colors::yellow;

LampView circleOf(double diameter) { return {false, {34, 26, diameter, diameter}, {0, 0, 2400, 1600}, 34.1}; }

SightScene sceneOf(const SightConditions& conditions, double diameter = 40) {
    SightScene scene(conditions);
    scene.setLampView(circleOf(diameter));
    return scene;
}

SightConditions only(SightCondition condition, double strength, std::uint32_t seed = 7) {
    SightConditions conditions;
    conditions.seed = seed;
    conditions.setStrength(condition, strength);
    return conditions;
}

// A lamp's timeline: lit spans [on, off), "PARIS " again and again at a 100 ms dot.
struct Timeline {
    std::vector<std::pair<Millis, Millis>> flashes;
    std::optional<Millis> litSince(Millis t) const {
        for (const auto& [on, off] : flashes)
            if (t >= on && t < off) return on;
        return std::nullopt;
    }
    bool isEdge(Millis t) const {
        for (const auto& [on, off] : flashes)
            if (t == on || t == off) return true;
        return false;
    }
};

Timeline parisTimeline(Millis until) {
    const std::vector<std::string> word = {".--.", ".-", ".-.", "..", "..."};
    Timeline timeline;
    Millis t = 0;
    while (t < until) {
        for (const std::string& letter : word) {
            for (char sign : letter) {
                const Millis length = sign == '.' ? 100 : 300;
                timeline.flashes.push_back({t, t + length});
                t += length + 100;
            }
            t += 200;
        }
        t += 400;
    }
    return timeline;
}

TEST(SightScene, EveryConditionOffIsThePlainLampAndNeverChanges) {
    const SightScene scene = sceneOf(SightConditions{});
    for (const auto& lamp : {LampState{std::nullopt, kYellow}, LampState{250, toolkit::colors::red}}) {
        for (Millis t : {Millis(0), Millis(250), Millis(99999)}) {
            SCOPED_TRACE(t);
            SightLook plain;
            plain.lit = lamp.litSince.has_value();
            plain.lamp = lamp.color;
            EXPECT_EQ(scene.lookAt(t, lamp), plain);
            EXPECT_FALSE(scene.nextChange(t, lamp));
        }
    }
    EXPECT_FALSE(scene.lampLarge());
    EXPECT_EQ(engine::describeSight(SightConditions{}), "");
}

TEST(SightScene, TheSameSeedShowsTheSameSceneAndAnotherSeedAnother) {
    SightConditions mix = engine::sightPreset(SightPreset::HeavySwell, 11);
    mix.setStrength(SightCondition::OtherLights, 0.8);
    const SightScene first = sceneOf(mix);
    const SightScene second = sceneOf(mix);
    mix.seed = 12;
    const SightScene other = sceneOf(mix);
    const Timeline timeline = parisTimeline(20000);
    bool differs = false;
    for (Millis t = 0; t < 20000; t += 7) {
        const LampState lamp{timeline.litSince(t), kYellow};
        ASSERT_EQ(first.lookAt(t, lamp), second.lookAt(t, lamp)) << t;
        ASSERT_EQ(first.nextChange(t, lamp), second.nextChange(t, lamp)) << t;
        differs = differs || first.lookAt(t, lamp) != other.lookAt(t, lamp);
    }
    EXPECT_TRUE(differs);
}

// Swell: the lamp is seen lit only while the timeline lights it, the swell stands still through each flash, and some
// flashes are seen whole, some in part and some not at all.
TEST(SightScene, SwellHidesPartOfSomeFlashesButEveryEdgeSeenIsOnTheTimeline) {
    const SightScene scene = sceneOf(engine::sightPreset(SightPreset::HeavySwell, 3));
    const Timeline timeline = parisTimeline(120000);
    std::set<int> seen;  // 0 whole, 1 in part, 2 not at all
    std::optional<SightLook> previous;
    for (Millis t = 0; t < 120000; ++t) {
        const LampState lamp{timeline.litSince(t), kYellow};
        const SightLook look = scene.lookAt(t, lamp);
        ASSERT_TRUE(look.seaShown);
        ASSERT_EQ(look.lit, lamp.litSince.has_value()) << t;
        if (previous && previous->lit && look.lit) {
            // Within a flash nothing of the swell moves: no edge of its own, no change of what it hides.
            ASSERT_EQ(look.hidden, previous->hidden) << t;
            ASSERT_EQ(look.rise, previous->rise) << t;
            ASSERT_EQ(look.waveLine, previous->waveLine) << t;
        }
        if (previous && previous->lit != look.lit) {
            ASSERT_TRUE(timeline.isEdge(t)) << t;
        }
        if (look.lit && lamp.litSince == t) seen.insert(look.hidden == 0 ? 0 : look.hidden < 1 ? 1 : 2);
        previous = look;
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(SightScene, SwellKeepsTheLampInsideItsSquareAndTheWaveLineWhereItHidesWhatItSays) {
    for (double distance : {0.0, 0.3, 1.0}) {
        SCOPED_TRACE(distance);
        SightConditions conditions = only(SightCondition::Swell, 1);
        conditions.setStrength(SightCondition::Distance, distance);
        const SightScene scene = sceneOf(conditions, 200);
        for (Millis t = 0; t < 30000; t += 40) {
            const SightLook look = scene.lookAt(t, {std::nullopt, kYellow});
            EXPECT_LE(std::abs(look.rise), (1 - look.scale) / 2 + 1e-12);
            // The wave line below the lamp's centre, as a part of its apparent size, gives what it hides.
            const double above = (look.waveLine + look.rise) / look.scale;
            EXPECT_NEAR(look.hidden, std::clamp(0.5 - above, 0.0, 1.0), 1e-9);
        }
    }
}

TEST(SightScene, DistanceShrinksTheLampDownToAFewPixelsAndHazeAndDaylightLowerItsContrast) {
    struct Case {
        const char* name;
        SightConditions conditions;
        double diameter;
        double apparentPixels;
    };
    const std::vector<Case> cases = {
        {"near", only(SightCondition::Distance, 0.01), 400, 400 * std::pow(0.01, 0.01)},
        {"half way", only(SightCondition::Distance, 0.5), 400, 40},
        {"farthest", only(SightCondition::Distance, 1), 400, 4},
        {"a lamp already tiny", only(SightCondition::Distance, 1), 3, 3},
        {"haze keeps the size", only(SightCondition::Haze, 1), 400, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SightScene scene = sceneOf(c.conditions, c.diameter);
        EXPECT_NEAR(scene.lookAt(0, {0, kYellow}).scale * c.diameter, c.apparentPixels, 1e-9);
    }
    // Contrast of the lit lamp against its sky, from a clear night to a hazy day.
    const double night = [] {
        const SightLook look = sceneOf(only(SightCondition::Distance, 0.01)).lookAt(0, {0, kYellow});
        return toolkit::contrastRatio(look.lamp, look.sky);
    }();
    const double hazy = [] {
        const SightLook look = sceneOf(only(SightCondition::Haze, 0.8)).lookAt(0, {0, kYellow});
        return toolkit::contrastRatio(look.lamp, look.sky);
    }();
    const double day = [] {
        const SightLook look = sceneOf(only(SightCondition::Daylight, 1)).lookAt(0, {0, kYellow});
        return toolkit::contrastRatio(look.lamp, look.sky);
    }();
    EXPECT_GT(night, 10);
    EXPECT_LT(hazy, night / 3);
    EXPECT_LT(day, 2);
    EXPECT_GT(day, 1.0);
}

// Relative luminance, sRGB linearised and weighted 0.2126 R + 0.7152 G + 0.0722 B.
TEST(SightSafety, RelativeLuminanceOfTheLampsColours) {
    struct Case {
        const char* name;
        Rgb color;
        double luminance;
    };
    const std::vector<Case> cases = {
        {"black", toolkit::colors::black, 0},        {"white", toolkit::colors::white, 1},
        {"red", toolkit::colors::red, 0.2126},       {"lime", toolkit::colors::lime, 0.7152},
        {"yellow", toolkit::colors::yellow, 0.9278}, {"navy", toolkit::colors::navy, 0.0722 * 0.21586},
        {"gray", toolkit::colors::gray, 0.21586},    {"sRGB 10 (linear part)", {10, 10, 10}, 10 / 255.0 / 12.92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(toolkit::relativeLuminance(c.color), c.luminance, 5e-5);
    }
}

// Through one flash of two seconds, the widest spread of the lit lamp's relative luminance that scintillation makes.
double scintillationBand(const SightScene& scene, Rgb color) {
    double lowest = 1;
    double highest = 0;
    for (Millis t = 0; t < 2000; ++t) {
        const double l = toolkit::relativeLuminance(scene.lookAt(t, {0, color}).lamp);
        lowest = std::min(lowest, l);
        highest = std::max(highest, l);
    }
    return highest - lowest;
}

TEST(SightSafety, ScintillationOfALargeLampStaysUnderATenthOfLuminanceWithinAFlash) {
    struct Case {
        const char* name;
        SightConditions conditions;
        Rgb color;
        double diameter;
        bool large;
    };
    SightConditions dayScintillation = only(SightCondition::Scintillation, 1);
    dayScintillation.setStrength(SightCondition::Daylight, 0.5);
    const std::vector<Case> cases = {
        {"white, 600 px, full strength", only(SightCondition::Scintillation, 1), toolkit::colors::white, 600, true},
        {"yellow, 300 px", only(SightCondition::Scintillation, 1), kYellow, 300, true},
        {"red, 600 px", only(SightCondition::Scintillation, 1), toolkit::colors::red, 600, true},
        {"white in daylight, 600 px", dayScintillation, toolkit::colors::white, 600, true},
        {"white, 40 px: small", only(SightCondition::Scintillation, 1), toolkit::colors::white, 40, false},
        {"white, 600 px far away: small",
         [] {
             SightConditions c = only(SightCondition::Scintillation, 1);
             c.setStrength(SightCondition::Distance, 1);
             return c;
         }(),
         toolkit::colors::white, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SightScene scene = sceneOf(c.conditions, c.diameter);
        ASSERT_EQ(scene.lampLarge(), c.large);
        const double band = scintillationBand(scene, c.color);
        if (c.large) {
            EXPECT_LT(band, engine::kSightFlashLuminance);
            EXPECT_GT(band, 0.05);  // still scintillating, within the band
        } else {
            EXPECT_GT(band, engine::kSightFlashLuminance);  // a small lamp may scintillate as deep as it likes
        }
    }
}

TEST(SightSafety, ScintillationChangesTheLitLampAFewTimesASecondAndNotAtAllWhileDark) {
    const SightScene scene = sceneOf(only(SightCondition::Scintillation, 0.5));
    std::vector<Millis> changes;
    for (Millis t = 1; t < 3000; ++t)
        if (scene.lookAt(t, {0, kYellow}) != scene.lookAt(t - 1, {0, kYellow})) changes.push_back(t);
    EXPECT_GE(changes.size(), 10U);
    EXPECT_LE(changes.size(), 20U);
    for (Millis t : changes) EXPECT_EQ(t % SightScene::kScintillationStep, 0);
    EXPECT_FALSE(scene.nextChange(500, {std::nullopt, kYellow}));
    EXPECT_EQ(scene.nextChange(500, {0, kYellow}), 600);
}

// Other lights never send Morse: each keeps a lighthouse's or a harbour's characteristic, repeating every minute,
// flashes at most once a second and is a few pixels across, never a large flash however large the lamp.
TEST(SightSafety, OtherLightsKeepACharacteristicUnderThreeFlashesASecondAndAreNeverLarge) {
    for (double strength : {0.1, 1.0}) {
        SCOPED_TRACE(strength);
        const SightScene scene = sceneOf(only(SightCondition::OtherLights, strength, 5), 2000);
        const LampState lamp{std::nullopt, kYellow};
        const std::size_t count = scene.lookAt(0, lamp).lights.size();
        EXPECT_EQ(count, strength < 0.5 ? 2U : 6U);
        std::vector<std::vector<Millis>> onsets(count);
        for (Millis t = 0; t < 120000; ++t) {
            const SightLook look = scene.lookAt(t, lamp);
            const SightLook minuteOn = scene.lookAt(t + 60000, lamp);
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(look.lights[i].lit, minuteOn.lights[i].lit) << t;
                ASSERT_LE(look.lights[i].diameter, 8);
                if (t > 0 && look.lights[i].lit && !scene.lookAt(t - 1, lamp).lights[i].lit) onsets[i].push_back(t);
            }
        }
        for (const auto& times : onsets)
            for (std::size_t k = 2; k < times.size(); ++k) EXPECT_GE(times[k] - times[k - 2], 1000);
        const LampView light{false, {0, 0, 8, 8}, {0, 0, 2400, 1600}, 34.1};
        EXPECT_FALSE(engine::flashesAreLarge(light));
    }
}

// The frame timer wakes exactly when the look changes and never between.
TEST(SightScene, NextChangeIsExactlyWhenTheLookChanges) {
    SightConditions all = engine::sightPreset(SightPreset::HarbourByDay, 9);
    all.setStrength(SightCondition::Scintillation, 0.4);
    all.setStrength(SightCondition::Swell, 0.5);
    const SightScene scene = sceneOf(all);
    const Timeline timeline = parisTimeline(30000);
    Millis t = 0;
    int wakes = 0;
    while (t < 30000) {
        const LampState lamp{timeline.litSince(t), kYellow};
        const std::optional<Millis> next = scene.nextChange(t, lamp);
        ASSERT_TRUE(next);
        ASSERT_GT(*next, t);
        const SightLook look = scene.lookAt(t, lamp);
        for (Millis between = t + 1; between < *next; ++between)
            ASSERT_EQ(scene.lookAt(between, lamp), look) << between;
        ++wakes;
        t = *next;
    }
    EXPECT_LT(wakes, 30000 / SightScene::kSwellFrame + 30000 / SightScene::kScintillationStep + 200);
    // Conditions that stand still need no timer.
    SightConditions still = only(SightCondition::Distance, 0.5);
    still.setStrength(SightCondition::Haze, 0.5);
    still.setStrength(SightCondition::Daylight, 0.5);
    EXPECT_FALSE(still.moves());
    EXPECT_FALSE(sceneOf(still).nextChange(0, {0, kYellow}));
}

TEST(SightConditions, DescriptionsReadBackAndBadOnesAreRefused) {
    SightConditions custom = only(SightCondition::Distance, 0.5, 7);
    custom.setStrength(SightCondition::OtherLights, 0.2);
    const std::vector<std::pair<SightConditions, std::string>> cases = {
        {SightConditions{}, ""},
        {engine::sightPreset(SightPreset::ClearNight, 1), "clear night #1"},
        {engine::sightPreset(SightPreset::HazyDusk, 2), "hazy dusk #2"},
        {engine::sightPreset(SightPreset::HeavySwell, 42), "heavy swell #42"},
        {engine::sightPreset(SightPreset::HarbourByDay, 4294967295U), "harbour by day #4294967295"},
        {custom, "distance 50 other-lights 20 #7"},
    };
    for (const auto& [conditions, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::describeSight(conditions), text);
        EXPECT_EQ(engine::readSight(text), conditions);
    }
    EXPECT_EQ(engine::sightWithoutSeed("heavy swell #42"), "heavy swell");
    EXPECT_EQ(engine::sightWithoutSeed("distance 50 #7"), "distance 50");
    for (const char* bad : {"heavy swell", "fog 20 #1", "distance #1", "distance 0 #1", "distance 101 #1",
                            "distance 50x #1", "heavy swell #-1", "heavy swell #"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::readSight(bad));
    }
}

}  // namespace
