// The toolkit's colour names and their RGB values.
#pragma once

#include <cstdint>
#include <string_view>

namespace toolkit {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Resolves a colour name ("clYellow", "clNavy", "clBtnFace", ...), or else a number in the toolkit's 0x00BBGGRR
// form, as the toolkit's name-to-colour conversion does; any other text fails as the integer conversion does.
Rgb stringToColor(std::string_view name);

}  // namespace toolkit
