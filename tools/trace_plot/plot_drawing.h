// The plot of a lesson trace: three panels over time (position, velocity, forces).
#pragma once
#include "core/platform/gdi.h"
#include "trace_table.h"

inline constexpr int kPlotWidth = 900;
inline constexpr int kPlotHeight = 600;

// Draws the whole kPlotWidth x kPlotHeight picture; false with *error set when the table
// lacks a column the plot needs.
bool DrawTracePlot(HDC dc, const TraceTable& table, std::string* error);
