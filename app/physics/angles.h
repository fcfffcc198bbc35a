// Angle constants of the drawing and contact rules, at the precision their figures were
// worked out with.
#pragma once

inline constexpr double kPi = 3.141592654;
// Taken for a vertical arrow or bubble pointer, a hair short of a right angle.
inline constexpr double kVertical = 1.57075;
