// Sight conditions: the scene a lamp at sea is seen in. Distance, haze, scintillation, swell, daylight and other lights
// each have a strength from 0 (off, the default) to 1; a seed makes every random part repeatable. The scene only
// changes what is seen: the lamp's timeline (when it is lit) is the engine's and is never touched here.
//
// What the scene shows is a pure function of the time on the session's clock and of the lamp's state (lit since when,
// its colour, whether it is large): SightScene::lookAt. With every condition off the look is the plain lamp.
//
// Safety: while the lamp is lit, nothing in the scene moves its edges. The swell is held still from each lit edge to
// the next dark edge, so a flash is seen whole, in part (its lower part behind the wave line) or not at all, and every
// lit or dark edge seen is an edge of the timeline. Scintillation of a large lamp keeps its relative luminance within
// a band narrower than kSightFlashLuminance, so it never makes a flash of its own; other lights are a few pixels wide
// and flash at most once a second.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/large_flash.h"
#include "toolkit/colors.h"
#include "toolkit/timer.h"

namespace engine {

enum class SightCondition { Distance, Haze, Scintillation, Swell, Daylight, OtherLights };
inline constexpr std::size_t kSightConditionCount = 6;
inline constexpr std::array<SightCondition, kSightConditionCount> kSightConditions = {
    SightCondition::Distance, SightCondition::Haze,     SightCondition::Scintillation,
    SightCondition::Swell,    SightCondition::Daylight, SightCondition::OtherLights};

// The condition's name as the record and the settings keep it ("distance", "other lights").
const char* sightConditionKey(SightCondition condition);

struct SightConditions {
    std::array<double, kSightConditionCount> strengths{};  // each 0 (off) to 1
    std::uint32_t seed = 1;

    double strength(SightCondition condition) const { return strengths[static_cast<std::size_t>(condition)]; }
    // Clamped to 0..1; a whole percent, as the dialog and the record keep it.
    void setStrength(SightCondition condition, double strength);
    bool anyOn() const;
    // A condition that changes the scene with time is on: scintillation, swell or other lights.
    bool moves() const;
    bool operator==(const SightConditions&) const = default;
};

enum class SightPreset { ClearNight, HazyDusk, HeavySwell, HarbourByDay };
inline constexpr std::array<SightPreset, 4> kSightPresets = {SightPreset::ClearNight, SightPreset::HazyDusk,
                                                             SightPreset::HeavySwell, SightPreset::HarbourByDay};

// The preset's strengths with `seed`.
SightConditions sightPreset(SightPreset preset, std::uint32_t seed);
// The preset's name as the record keeps it ("heavy swell").
const char* sightPresetKey(SightPreset preset);
// The preset these strengths are, if any.
std::optional<SightPreset> presetOf(const SightConditions& conditions);

// A compact description: empty with every condition off; "heavy swell #7" for a preset; "distance 50 haze 20 #7"
// (strengths in percent) for a custom mix. readSight reads it back; it gives nothing for a text it cannot read.
std::string describeSight(const SightConditions& conditions);
std::optional<SightConditions> readSight(std::string_view text);
// The conditions without the seed ("heavy swell", "distance 50 haze 20"), as Progress groups the checks.
std::string sightWithoutSeed(std::string_view description);

// Two brightnesses of the lit lamp this far apart in relative luminance (0 black to 1 white) make a flash.
inline constexpr double kSightFlashLuminance = 0.1;

// The lamp as the scene sees it at a moment.
struct LampState {
    std::optional<toolkit::Millis> litSince;  // lit, since this time; dark without
    toolkit::Rgb color;                       // its lit colour
};

// A light near the lamp, in the lamp's square: x and y of its centre in circle diameters from the circle's centre at
// rest (right and down), its diameter in pixels.
struct OtherLightLook {
    double x = 0;
    double y = 0;
    double diameter = 0;
    toolkit::Rgb color;
    bool lit = false;
    bool operator==(const OtherLightLook&) const = default;
};

// What the scene shows. Lengths are in diameters of the lamp's circle (the square the lamp window gives it).
struct SightLook {
    bool plain = true;  // every condition off: the lamp as it is without a scene, and nothing around it
    toolkit::Rgb sky;   // behind the lamp
    toolkit::Rgb sea;   // below the wave line
    bool seaShown = false;
    double scale = 1;     // the lamp's apparent diameter over its circle's
    double rise = 0;      // the lamp's centre above the circle's centre
    double waveLine = 0;  // the wave line below the circle's centre
    double hidden = 0;    // the part of the apparent lamp's height behind the wave line, 0 to 1
    bool lit = false;     // the lamp is lit (as the timeline says)
    toolkit::Rgb lamp;    // the lit lamp as seen against the sky
    std::vector<OtherLightLook> lights;
    bool operator==(const SightLook&) const = default;
};

class SightScene {
public:
    explicit SightScene(SightConditions conditions = {});

    const SightConditions& conditions() const { return m_conditions; }
    // The circle the lamp is drawn in and the screen it is on: the apparent size and whether it is large follow.
    void setLampView(const LampView& view);
    // The lamp at its apparent size makes large flashes.
    bool lampLarge() const { return m_large; }

    SightLook lookAt(toolkit::Millis time, const LampState& lamp) const;
    // The next time after `time` the look changes while the lamp stays as it is; nothing when it never does.
    std::optional<toolkit::Millis> nextChange(toolkit::Millis time, const LampState& lamp) const;

    // The swell's frame interval while the lamp is dark: the sea and the lamp move on this often.
    static constexpr toolkit::Millis kSwellFrame = 40;
    // Scintillation changes the lit lamp's brightness this often.
    static constexpr toolkit::Millis kScintillationStep = 150;

private:
    struct Light {
        double x;
        double y;
        double diameter;
        toolkit::Rgb color;
        toolkit::Millis period;
        toolkit::Millis phase;
        std::vector<std::pair<toolkit::Millis, toolkit::Millis>> lit;  // onsets and ends within the period
    };
    double scintillationDim(toolkit::Millis time, toolkit::Rgb seenFull, toolkit::Rgb sky) const;
    double swellPosition(toolkit::Millis time) const;
    bool lightLit(const Light& light, toolkit::Millis time) const;
    toolkit::Millis lightNextChange(const Light& light, toolkit::Millis time) const;

    SightConditions m_conditions;
    double m_circle = 40;  // pixels across the lamp's circle
    double m_scale = 1;
    bool m_large = false;
    std::array<double, 4> m_swellWaves{};  // two periods (ms) and two phases
    std::vector<Light> m_lights;
};

// The sky, the sea and the lit lamp seen against the sky, and the lights' characteristics, need nothing of a screen;
// what a lit colour becomes against a sky with the lamp's light at `visibility` (0 unseen, 1 full), light added to
// the sky's in linear light.
toolkit::Rgb lampAgainstSky(toolkit::Rgb lamp, toolkit::Rgb sky, double visibility);

}  // namespace engine
