// The settings the program starts with; the controls dialog's "default" button puts them back.
#pragma once
#include <cstdint>
#include "core/platform/win_types.h"

struct InitialSettings {
    COLORREF outlineColour;
    COLORREF fillColour;
    double friction;
    double bounce;
    int mass;
    uint16_t size;  // halfWidth
    int gravityStrength;
};

inline constexpr InitialSettings initialSettings = {0xFF0000, 0x00FF00, 0.8, 0.4, 8, 50, 25};
