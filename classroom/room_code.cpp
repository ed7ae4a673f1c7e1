#include "classroom/room_code.h"

#include <string_view>

namespace classroom {

std::string makeRoomCode(const std::function<std::uint32_t()>& random) {
    static constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    // Draws above the last whole multiple of the alphabet are drawn again, so every character is equally likely.
    constexpr std::uint32_t kSize = kAlphabet.size();
    constexpr std::uint32_t kLimit = UINT32_MAX - UINT32_MAX % kSize;
    std::string code;
    while (code.size() < static_cast<std::size_t>(kRoomCodeLength)) {
        const std::uint32_t draw = random();
        if (draw < kLimit) code += kAlphabet[draw % kSize];
    }
    return code;
}

}  // namespace classroom
