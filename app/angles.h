// The program's own rounding of pi: trajectories and state lines depend on its digits.
#pragma once

inline constexpr double kPi = 3.141592654;
