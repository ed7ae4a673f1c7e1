// The colours of the windows and the lamp, as typed values.
//
// The toolkit's sixteen fixed colours and the four system colours the windows use, each an enumerator with its RGB
// value, and the same values as constants for code that only needs the colour.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace toolkit {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// An sRGB channel (0 to 255) in linear light, 0 to 1.
inline double linearChannel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance as the Web Content Accessibility Guidelines define it: 0 for black, 1 for white.
inline double relativeLuminance(Rgb c) {
    return 0.2126 * linearChannel(c.red) + 0.7152 * linearChannel(c.green) + 0.0722 * linearChannel(c.blue);
}

// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it: from 1 (the same) to 21
// (black on white). Text that carries meaning needs at least 4.5.
inline double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

enum class NamedColor {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Gray,
    Silver,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
    // System colours, as this program shows them on Linux.
    BtnFace,
    Window,
    ActiveCaption,
    InactiveCaption,
};

constexpr Rgb rgb(NamedColor color) {
    constexpr std::array<Rgb, 20> values = {{
        {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00}, {0x00, 0x00, 0x80},
        {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0x80, 0x80, 0x80}, {0xC0, 0xC0, 0xC0}, {0xFF, 0x00, 0x00},
        {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00}, {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF},
        {0xFF, 0xFF, 0xFF}, {0xF0, 0xF0, 0xF0}, {0xFF, 0xFF, 0xFF}, {0x0A, 0x24, 0x6A}, {0x80, 0x80, 0x80},
    }};
    return values[static_cast<std::size_t>(color)];
}

namespace colors {
inline constexpr Rgb black = rgb(NamedColor::Black);
inline constexpr Rgb navy = rgb(NamedColor::Navy);
inline constexpr Rgb gray = rgb(NamedColor::Gray);
inline constexpr Rgb red = rgb(NamedColor::Red);
inline constexpr Rgb lime = rgb(NamedColor::Lime);
inline constexpr Rgb yellow = rgb(NamedColor::Yellow);
inline constexpr Rgb white = rgb(NamedColor::White);
inline constexpr Rgb buttonFace = rgb(NamedColor::BtnFace);
inline constexpr Rgb window = rgb(NamedColor::Window);
inline constexpr Rgb activeCaption = rgb(NamedColor::ActiveCaption);
inline constexpr Rgb inactiveCaption = rgb(NamedColor::InactiveCaption);
}  // namespace colors

// Black or white, whichever reads better on `background`: at least 4.58:1 on any colour.
inline Rgb readableTextOn(Rgb background) {
    return contrastRatio(colors::black, background) >= contrastRatio(colors::white, background) ? colors::black
                                                                                                : colors::white;
}

}  // namespace toolkit
