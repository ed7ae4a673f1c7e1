/*
 * Turns the text of a colour into its RGB bytes: a case-sensitive search of a fixed name table
 * comes first, and text that matches no name goes to strToInt, whose Error reaches the caller when
 * it is no number either.
 */
#include "toolkit/colors.h"

#include <array>
#include <utility>

#include "toolkit/convert.h"

namespace toolkit {

namespace {

struct NamedColor {
    std::string_view name;
    Rgb rgb;
};

constexpr std::array<NamedColor, 20> kColors = {{
    {"clBlack", {0x00, 0x00, 0x00}},         {"clMaroon", {0x80, 0x00, 0x00}},
    {"clGreen", {0x00, 0x80, 0x00}},         {"clOlive", {0x80, 0x80, 0x00}},
    {"clNavy", {0x00, 0x00, 0x80}},          {"clPurple", {0x80, 0x00, 0x80}},
    {"clTeal", {0x00, 0x80, 0x80}},          {"clGray", {0x80, 0x80, 0x80}},
    {"clSilver", {0xC0, 0xC0, 0xC0}},        {"clRed", {0xFF, 0x00, 0x00}},
    {"clLime", {0x00, 0xFF, 0x00}},          {"clYellow", {0xFF, 0xFF, 0x00}},
    {"clBlue", {0x00, 0x00, 0xFF}},          {"clFuchsia", {0xFF, 0x00, 0xFF}},
    {"clAqua", {0x00, 0xFF, 0xFF}},          {"clWhite", {0xFF, 0xFF, 0xFF}},
    {"clBtnFace", {0xF0, 0xF0, 0xF0}},       {"clWindow", {0xFF, 0xFF, 0xFF}},
    {"clActiveCaption", {0x0A, 0x24, 0x6A}}, {"clInactiveCaption", {0x80, 0x80, 0x80}},
}};

}  // namespace

Rgb stringToColor(std::string_view name) {
    for (const auto& color : kColors) {
        if (color.name == name) return color.rgb;
    }
    const auto value = static_cast<std::uint32_t>(strToInt(name));
    // Red is the lowest byte and the top byte is dropped: "$FF8000" gives red 0x00, green 0x80 and
    // blue 0xFF, while "-1" wraps to 0xFFFFFFFF and gives white.
    return Rgb{static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
               static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}

}  // namespace toolkit
