// Coordinates worked out in 64 bits and stored back into an int: a position or size past
// the ends of the int range stops there instead of wrapping around.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

inline int SaturatedInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
