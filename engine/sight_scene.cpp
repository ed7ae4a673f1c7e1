/*
 * Works out how a signal lamp looks at a given moment under a set of viewing conditions, and
 * converts those conditions to and from a short text. SightConditions come from setStrength(), a
 * preset or readSight(), and the SightScene constructor draws its waves and other lights from
 * their seed once. setLampView() stores the size figures that lookAt() then uses, so it must be
 * called again when the lamp's view changes. lookAt() computes each look from the time, the lamp
 * state and the seed without advancing anything, so times may be asked for in any order.
 * nextChange() gives the moment the look may next differ, and has to follow the same steps and
 * frames as lookAt().
 */
#include "engine/sight_scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

using toolkit::Millis;
using toolkit::Rgb;

constexpr Rgb kNightSky{0x0A, 0x10, 0x28};
constexpr Rgb kNightSea{0x04, 0x08, 0x12};
constexpr Rgb kHaze{0x6E, 0x76, 0x80};
constexpr Rgb kDaySky{0xC4, 0xD4, 0xE4};
constexpr Rgb kDaySea{0x3C, 0x5A, 0x78};
constexpr std::array<Rgb, 4> kLightColors = {
    {{0xFF, 0xF4, 0xD8}, {0xFF, 0x40, 0x30}, {0x40, 0xFF, 0x80}, {0xFF, 0xC8, 0x40}}};

// The apparent lamp at the greatest distance, in pixels across.
constexpr double kFarthestLamp = 4;
// The deepest dimming scintillation gives a small lamp, as a part of its light.
constexpr double kScintillationDepth = 0.8;
// The margin under kSightFlashLuminance a large lamp's scintillation keeps.
constexpr double kLargeScintillationBand = 0.09;

// The lit spans are in milliseconds from the start of the period, each including its first moment
// and excluding its last. A light with a period above 0 needs at least one span, because
// lightNextChange() reads the first one.
struct Characteristic {
    Millis period;  // 0: a steady light
    std::vector<std::pair<Millis, Millis>> lit;
};

// A harbour's and a coast's lights, none faster than one flash a second: fixed, Fl 5s, Fl(2) 10s, Oc 4s, Iso 6s, Q,
// LFl 10s.
const std::array<Characteristic, 7>& characteristics() {
    static const std::array<Characteristic, 7> table = {{
        {0, {}},
        {5000, {{0, 500}}},
        {10000, {{0, 500}, {1500, 2000}}},
        {4000, {{0, 3000}}},
        {6000, {{0, 3000}}},
        {1000, {{0, 300}}},
        {10000, {{0, 2000}}},
    }};
    return table;
}

// A number from 0 to 1 for (seed, stream, index), the same on every machine.
double unit(std::uint32_t seed, std::uint64_t stream, std::uint64_t index) {
    // A hash of the three inputs rather than a running generator, so a draw doesn't depend on
    // which draws came before it. The top 53 bits divided by 2^53 fit a double exactly and stay
    // below 1, which lets callers scale the result to an index.
    std::uint64_t z = (std::uint64_t(seed) << 32) ^ (stream * 0x9E3779B97F4A7C15ULL) ^ (index * 0xBF58476D1CE4E5B9ULL);
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return double(z >> 11) / double(1ULL << 53);
}

// Separate streams keep equal indexes in different uses from giving equal numbers. Changing a
// value changes the scene that an existing seed produces.
enum Stream : std::uint64_t { kSwellStream = 1, kScintillationStream = 2, kLightStream = 3 };

Rgb mix(Rgb from, Rgb to, double part) {
    auto channel = [part](std::uint8_t a, std::uint8_t b) {
        // Blends the stored channel values, not linear light. The subtraction is done in int, so
        // blending towards a darker colour works too: from 200 to 100 at 0.25 gives 175.
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(part, 0.0, 1.0)));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

std::uint8_t fromLinear(double value) {
    // The sum of sky and lamp light can exceed 1. Clamping it first makes it saturate at 255
    // instead of wrapping in the 8-bit result.
    const double c = std::clamp(value, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(encoded * 255));
}

// The % operator keeps the sign of a negative value, so the period is added and the remainder
// taken again: -1 with a period of 4000 gives 3999. The period must not be 0.
Millis floorMod(Millis value, Millis period) { return ((value % period) + period) % period; }

// The order must match SightCondition, since the enum value is the index here and readSight()
// turns the index back into a condition. A key can't contain a space, because readSight() splits
// on spaces.
const std::array<const char*, kSightConditionCount> kConditionKeys = {"distance", "haze",     "scintillation",
                                                                      "swell",    "daylight", "other-lights"};
const std::array<const char*, 4> kPresetKeys = {"clear night", "hazy dusk", "heavy swell", "harbour by day"};

}  // namespace

const char* sightConditionKey(SightCondition condition) { return kConditionKeys[static_cast<std::size_t>(condition)]; }

const char* sightPresetKey(SightPreset preset) { return kPresetKeys[static_cast<std::size_t>(preset)]; }

void SightConditions::setStrength(SightCondition condition, double strength) {
    // Rounding to hundredths lets the whole percentages of describeSight() restore exactly the
    // same value: 0.126 is kept as 0.13, written as 13 and read back as 0.13. It also turns a
    // strength below half a percent into 0, which is off.
    strengths[static_cast<std::size_t>(condition)] = std::round(std::clamp(strength, 0.0, 1.0) * 100) / 100;
}

bool SightConditions::anyOn() const {
    return std::any_of(strengths.begin(), strengths.end(), [](double s) { return s > 0; });
}

bool SightConditions::moves() const {
    // These are the conditions whose look depends on time. Other lights count even if every light
    // drawn happens to be a steady one.
    return strength(SightCondition::Scintillation) > 0 || strength(SightCondition::Swell) > 0 ||
           strength(SightCondition::OtherLights) > 0;
}

SightConditions sightPreset(SightPreset preset, std::uint32_t seed) {
    using enum SightCondition;
    SightConditions c;
    c.seed = seed;
    switch (preset) {
        case SightPreset::ClearNight:
            c.setStrength(Distance, 0.3);
            c.setStrength(Scintillation, 0.2);
            break;
        case SightPreset::HazyDusk:
            c.setStrength(Distance, 0.4);
            c.setStrength(Haze, 0.6);
            c.setStrength(Scintillation, 0.3);
            c.setStrength(Daylight, 0.25);
            break;
        case SightPreset::HeavySwell:
            c.setStrength(Distance, 0.3);
            c.setStrength(Scintillation, 0.3);
            c.setStrength(Swell, 0.9);
            break;
        case SightPreset::HarbourByDay:
            c.setStrength(Distance, 0.3);
            c.setStrength(Haze, 0.2);
            c.setStrength(Daylight, 0.85);
            c.setStrength(OtherLights, 0.7);
            break;
    }
    return c;
}

std::optional<SightPreset> presetOf(const SightConditions& conditions) {
    // The strengths are compared exactly, which works because presets and read texts both pass
    // through the rounding in setStrength(). The seed plays no part in the match.
    for (SightPreset preset : kSightPresets)
        if (sightPreset(preset, conditions.seed).strengths == conditions.strengths) return preset;
    return std::nullopt;
}

std::string describeSight(const SightConditions& conditions) {
    // No conditions give an empty text without a seed, which readSight() accepts as its own case.
    // Otherwise the result is a preset such as "clear night #7" or a list such as "haze 60 swell
    // 90 #7".
    if (!conditions.anyOn()) return {};
    std::string text;
    if (const auto preset = presetOf(conditions)) {
        text = sightPresetKey(*preset);
    } else {
        for (SightCondition condition : kSightConditions) {
            const double strength = conditions.strength(condition);
            if (strength <= 0) continue;
            if (!text.empty()) text += ' ';
            text += sightConditionKey(condition);
            text += ' ';
            text += std::to_string(std::lround(strength * 100));
        }
    }
    return text + " #" + std::to_string(conditions.seed);
}

std::string sightWithoutSeed(std::string_view description) {
    const auto hash = description.rfind(" #");
    return std::string(hash == std::string_view::npos ? description : description.substr(0, hash));
}

std::optional<SightConditions> readSight(std::string_view text) {
    // Reads back what describeSight() writes and returns nothing for text it can't read in full,
    // so a caller doesn't get a partly filled result.
    if (text.empty()) return SightConditions{};
    const auto hash = text.rfind(" #");
    if (hash == std::string_view::npos) return std::nullopt;
    std::uint32_t seed = 0;
    const std::string_view seedText = text.substr(hash + 2);
    const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    // The number must reach the end of the text, so "7x", an empty seed and one beyond 32 bits are
    // all refused.
    if (error != std::errc() || end != seedText.data() + seedText.size()) return std::nullopt;
    std::string_view rest = text.substr(0, hash);
    // Presets are compared whole before the text is split, because their names contain spaces:
    // "heavy swell" would otherwise be taken as a key "heavy" with the number "swell".
    for (SightPreset preset : kSightPresets)
        if (rest == sightPresetKey(preset)) return sightPreset(preset, seed);
    SightConditions conditions;
    conditions.seed = seed;
    // Each pass takes one key and its number off the front: "haze 60 swell 90" yields haze and 60
    // and leaves "swell 90". If a key is repeated, the later number replaces the earlier one.
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        const std::string_view key = rest.substr(0, space);
        rest.remove_prefix(space + 1);
        const auto next = rest.find(' ');
        const std::string_view number = rest.substr(0, next);
        rest.remove_prefix(next == std::string_view::npos ? rest.size() : next + 1);
        const auto found = std::find(kConditionKeys.begin(), kConditionKeys.end(), key);
        int percent = 0;
        const auto [numberEnd, numberError] = std::from_chars(number.data(), number.data() + number.size(), percent);
        // The key must be known before its index is used below. A percentage of 0 is refused
        // because describeSight() leaves out conditions that are off.
        if (found == kConditionKeys.end() || numberError != std::errc() || numberEnd != number.data() + number.size() ||
            percent <= 0 || percent > 100)
            return std::nullopt;
        conditions.setStrength(kSightConditions[std::size_t(found - kConditionKeys.begin())], percent / 100.0);
    }
    if (!conditions.anyOn()) return std::nullopt;
    return conditions;
}

Rgb lampAgainstSky(Rgb lamp, Rgb sky, double visibility) {
    const double v = std::clamp(visibility, 0.0, 1.0);
    auto channel = [v](std::uint8_t l, std::uint8_t s) {
        // Light adds up in linear terms, so both channels are decoded, summed and encoded again.
        // The lamp's share is added to the sky's, so a faint lamp fades into the sky rather than
        // into black.
        return fromLinear(toolkit::linearChannel(s) + v * toolkit::linearChannel(l));
    };
    return {channel(lamp.red, sky.red), channel(lamp.green, sky.green), channel(lamp.blue, sky.blue)};
}

SightScene::SightScene(SightConditions conditions) : m_conditions(conditions) {
    const std::uint32_t seed = m_conditions.seed;
    // Two periods, of 7 to 10 and 3 to 5 seconds, followed by their two phases in radians;
    // swellPosition() relies on this order.
    m_swellWaves = {7000 + 3000 * unit(seed, kSwellStream, 0), 3000 + 2000 * unit(seed, kSwellStream, 1),
                    2 * std::numbers::pi * unit(seed, kSwellStream, 2),
                    2 * std::numbers::pi * unit(seed, kSwellStream, 3)};
    const double lights = m_conditions.strength(SightCondition::OtherLights);
    // From one light at the faintest strength above 0 to six at full strength.
    const int count = lights > 0 ? 1 + static_cast<int>(std::lround(5 * lights)) : 0;
    for (int i = 0; i < count; ++i) {
        // Eight indexes are set aside per light and seven are used, so lights don't share draws. A
        // stronger setting therefore adds lights without altering the earlier ones; an eighth draw
        // still fits, a ninth would run into the next light.
        auto u = [&](int k) { return unit(seed, kLightStream, std::uint64_t(i) * 8 + std::uint64_t(k)); };
        const auto& table = characteristics();
        const Characteristic& kind = table[std::min<std::size_t>(table.size() - 1, std::size_t(u(0) * table.size()))];
        const double side = u(1) < 0.3 ? -1 : 1;
        // The phase keeps lights with the same rhythm from flashing in step. For a steady light
        // the period counts as 1 here, and the phase truncates to 0.
        Light light{side * (1.5 + 4.5 * u(2)),
                    0.4 * u(3) - 0.1,
                    0.4 + 0.4 * u(4),
                    kLightColors[std::min<std::size_t>(3, std::size_t(u(5) * 4))],
                    kind.period,
                    Millis(u(6) * double(std::max<Millis>(kind.period, 1))),
                    kind.lit};
        m_lights.push_back(std::move(light));
    }
}

void SightScene::setLampView(const LampView& view) {
    m_circle = std::min(view.circle.width, view.circle.height);
    const double distance = m_conditions.strength(SightCondition::Distance);
    // The scale falls geometrically with distance: a circle 400 pixels across at distance 0.5 gets
    // (4/400)^0.5 = 0.1 and looks 40 pixels wide, and at distance 1 it looks 4. A circle already
    // that small isn't shrunk, which also avoids dividing by 0 and keeps the scale at most 1.
    m_scale = m_circle > kFarthestLamp ? std::pow(kFarthestLamp / m_circle, distance) : 1.0;
    LampView apparent = view;
    if (!view.wholeArea) {
        const double side = m_circle * m_scale;
        apparent.circle = {view.circle.left + (view.circle.width - side) / 2,
                           view.circle.top + (view.circle.height - side) / 2, side, side};
    }
    // Judged on the apparent size, so distance can turn a large lamp into a small one and allow it
    // the deeper scintillation.
    m_large = flashesAreLarge(apparent);
}

double SightScene::swellPosition(Millis time) const {
    const double t = double(time);
    // The weights add up to 1, so the result stays between -1 and 1.
    return 0.7 * std::sin(2 * std::numbers::pi * t / m_swellWaves[0] + m_swellWaves[2]) +
           0.3 * std::sin(2 * std::numbers::pi * t / m_swellWaves[1] + m_swellWaves[3]);
}

double SightScene::scintillationDim(Millis time, Rgb seenFull, Rgb sky) const {
    const double strength = m_conditions.strength(SightCondition::Scintillation);
    if (strength <= 0) return 0;
    double depth = kScintillationDepth * strength;
    if (m_large) {
        // The deepest dimming whose luminance stays within the band of the undimmed lamp's.
        const double full = toolkit::relativeLuminance(seenFull);
        // The same blend that lookAt() draws, up to rounding. The lamp as seen is at least as
        // bright as the sky in each channel, so the drop grows with the dimming and the halving
        // below can close in on the limit.
        auto drop = [&](double dim) { return full - toolkit::relativeLuminance(mix(sky, seenFull, 1 - dim)); };
        double low = 0;
        double high = depth;
        if (drop(high) > kLargeScintillationBand) {
            for (int i = 0; i < 30; ++i) {
                const double middle = (low + high) / 2;
                (drop(middle) > kLargeScintillationBand ? high : low) = middle;
            }
            // The lower bound is the one known to keep within the band. After 30 halvings the two
            // bounds differ by less than a billionth, so little depth is lost.
            depth = low;
        }
    }
    // Rounds down for negative times as well. Plain division would put the steps on either side of
    // 0 together into one of double length, out of line with the boundaries nextChange() reports.
    const Millis step = time >= 0 ? time / kScintillationStep : (time - kScintillationStep + 1) / kScintillationStep;
    return depth * unit(m_conditions.seed, kScintillationStream, std::uint64_t(step));
}

bool SightScene::lightLit(const Light& light, Millis time) const {
    // Must come before the remainder, since a steady light's period of 0 can't be divided by.
    if (light.period == 0) return true;
    const Millis at = floorMod(time + light.phase, light.period);
    return std::any_of(light.lit.begin(), light.lit.end(),
                       [at](const auto& span) { return at >= span.first && at < span.second; });
}

Millis SightScene::lightNextChange(const Light& light, Millis time) const {
    const Millis at = floorMod(time + light.phase, light.period);
    // Used when no edge is left in this period. For a light lit from 0 to 500 in 5000, at 700 the
    // next change is 4300 away; at 200 the loop finds the nearer end, 300 away. Edges at the
    // present moment don't count, so the result lies after the given time.
    Millis next = light.period - at + (light.lit.front().first);  // the first onset of the next period
    for (const auto& [onset, end] : light.lit) {
        if (onset > at) next = std::min(next, onset - at);
        if (end > at) next = std::min(next, end - at);
    }
    return time + next;
}

SightLook SightScene::lookAt(Millis time, const LampState& lamp) const {
    using enum SightCondition;
    SightLook look;
    look.lit = lamp.litSince.has_value();
    look.lamp = lamp.color;
    if (!m_conditions.anyOn()) return look;
    look.plain = false;

    const double haze = m_conditions.strength(Haze);
    const double daylight = m_conditions.strength(Daylight);
    // Daylight is mixed in after haze and so covers most of it: at full daylight 5 percent of the
    // night or haze colour remains in the sky.
    look.sky = mix(mix(kNightSky, kHaze, 0.75 * haze), kDaySky, 0.95 * daylight);
    look.sea = mix(mix(kNightSea, kHaze, 0.5 * haze), kDaySea, daylight);
    look.scale = m_scale;

    // The two losses multiply, so the lamp keeps some light at full strength of both: 0.4 x 0.15 =
    // 0.06. At distance 0.4 and haze 0.6 the figure is 0.76 x 0.49, about 0.37.
    const double visibility = (1 - 0.6 * m_conditions.strength(Distance)) * (1 - 0.85 * haze);
    const Rgb seenFull = lampAgainstSky(lamp.color, look.sky, visibility);
    // Scintillation dims the light it lets through; the dimmed lamp lies between the sky and the full lamp.
    look.lamp = look.lit ? mix(seenFull, look.sky, scintillationDim(time, seenFull, look.sky)) : seenFull;

    const double swell = m_conditions.strength(Swell);
    if (swell > 0) {
        look.seaShown = true;
        // Held still while lit, so the flash is seen as it was at its lit edge (docs/behaviour.md).
        // The swell moves in frames; a flash keeps the frame its lit edge fell in.
        const Millis moment = lamp.litSince.value_or(time);
        const Millis at = moment - floorMod(moment, kSwellFrame);
        const double rest = 0.5 + 0.5 * (1 - swell);  // the lamp's centre above the wave line at rest, in lamp sizes
        const double shift = -1.6 * swell * swellPosition(at);
        // The lamp starts to sink below the wave line once its centre is less than half a lamp
        // above it. With swell 0.9 the rest height is 0.55; a position of 0.5 shifts it by -0.72
        // to -0.17, which hides 0.67 of the lamp.
        const double above = rest + shift;
        // How far the shrunken lamp can move before it leaves the circle it was given. The wave
        // line takes up what the clamp cuts off, so their separation remains above x m_scale and
        // agrees with the hidden part. At scale 1 there is no room and the line makes the whole
        // movement.
        const double room = (1 - m_scale) / 2;
        look.rise = std::clamp(shift * m_scale, -room, room);
        look.waveLine = above * m_scale - look.rise;
        look.hidden = std::clamp(0.5 - above, 0.0, 1.0);
    }

    for (const Light& light : m_lights) {
        const double lampPixels = m_circle * m_scale;
        // The lights draw together with the lamp as it recedes, but not into one point.
        const double spread = std::max(m_scale, 0.25);
        // The other lights share the lamp's sky and visibility but not its swell. They follow the
        // present time even while a lit lamp is held still.
        look.lights.push_back({light.x * spread, light.y * spread, std::clamp(lampPixels * light.diameter, 2.0, 8.0),
                               lampAgainstSky(light.color, look.sky, visibility), lightLit(light, time)});
    }
    return look;
}

std::optional<Millis> SightScene::nextChange(Millis time, const LampState& lamp) const {
    std::optional<Millis> next;
    auto consider = [&next](Millis at) { next = next ? std::min(*next, at) : at; };
    // Scintillation dims only a lit lamp and swell moves only while the lamp is dark, so each is
    // considered just in that state. A change of the lamp itself isn't foreseen here; the caller
    // has to ask again when it lights or darkens.
    if (m_conditions.strength(SightCondition::Scintillation) > 0 && lamp.litSince) {
        const Millis step = floorMod(time, kScintillationStep);
        // On a boundary the remainder is 0 and the result is one full step later, so a caller
        // waiting for it always moves forward.
        consider(time - step + kScintillationStep);
    }
    if (m_conditions.strength(SightCondition::Swell) > 0 && !lamp.litSince)
        consider(time - floorMod(time, kSwellFrame) + kSwellFrame);
    // Steady lights are skipped because they don't change and lightNextChange() would divide by
    // their period of 0. If nothing was considered, the result is empty and the look holds until
    // the lamp or its view changes.
    for (const Light& light : m_lights)
        if (light.period > 0) consider(lightNextChange(light, time));
    return next;
}

}  // namespace engine
