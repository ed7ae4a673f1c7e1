// The room's code: kRoomCodeLength characters drawn from an alphabet without look-alikes (no 0 and O, no 1, I and
// L), about 5 bits each, so 50 bits in all. `random` must be a cryptographic source (the program gives the system's).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace classroom {

inline constexpr int kRoomCodeLength = 10;

std::string makeRoomCode(const std::function<std::uint32_t()>& random);

}  // namespace classroom
