// The frame timer: each of its ticks is one step of the simulation (kTimeStep in body.h).
#pragma once
#include "core/platform/win_types.h"

inline constexpr UINT_PTR kFrameTimer = 1;
inline constexpr UINT kFramePeriodMs = 40;
