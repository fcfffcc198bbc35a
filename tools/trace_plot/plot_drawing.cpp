/*
 * Draws a trace table on a GDI device context as three stacked panels that share one time axis: x
 * and y position, vx and vy velocity, and the size of each force that is ever non-zero plus the
 * resultant. DrawTracePlot checks the required columns first, then clears to white and draws the
 * experiment markers before the panels, so the curves paint over them; the time labels come last.
 * TimeScale turns the first column of a row into an x pixel, and each panel fits its own values
 * vertically. Each pen is deleted only after another pen has been selected in its place.
 */
#include "plot_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Above the panels a line names the experiments; each panel's top strip holds its title and
// legend, and its curves run below the strip only.
constexpr int kLeft = 70, kRight = kPlotWidth - 20, kTop = 28, kPanelGap = 34, kBottom = kPlotHeight - 30;
// With a 600-pixel height, kBottom is 570, so (570 - 28 - 68) / 3 gives panels 158 pixels tall.
constexpr int kPanelHeight = (kBottom - kTop - 2 * kPanelGap) / 3;
constexpr int kStrip = 18;
const COLORREF kMarkerColour = RGB(110, 110, 110);

// The top of panel 0 (position), 1 (velocity) or 2 (forces).
int PanelTop(int panel) { return kTop + panel * (kPanelHeight + kPanelGap); }

// Where a time lies across the panels.
struct TimeScale {
    // t1 must be above t0; DrawTracePlot makes sure of this.
    double t0, t1;
    // For example, with t0 = 0 and t1 = 10, t = 5 maps to 70 + round(0.5 * 810) = 475.
    int X(double t) const { return kLeft + (int)std::lround((t - t0) / (t1 - t0) * (kRight - kLeft)); }
};

// One line of a panel: a column, or the length of the vector of columns x and y.
struct Series {
    const char* label;
    int x, y;  // y < 0: the column x itself
    COLORREF colour;
};

double ValueAt(const std::vector<double>& row, const Series& s) {
    // hypot gives the length of the vector, so force series are never negative.
    return s.y < 0 ? row[s.x] : std::hypot(row[s.x], row[s.y]);
}

// The text colour stays set on the DC after the call.
void Label(HDC dc, int x, int y, COLORREF colour, const char* text) {
    SetTextColor(dc, colour);
    TextOutA(dc, x, y, text, (int)std::strlen(text));
}

void DrawPanel(HDC dc, const TraceTable& table, const TimeScale& time, int top, const char* title,
               const std::vector<Series>& series) {
    const int bottom = top + kPanelHeight, curvesTop = top + kStrip;
    // Both limits start at 0, so every range includes zero and the zero line drawn from py(0)
    // stays inside the panel.
    double low = 0, high = 0;
    for (const auto& row : table.rows)
        for (const Series& s : series) {
            low = std::min(low, ValueAt(row, s));
            high = std::max(high, ValueAt(row, s));
        }
    // An all-zero panel gets the range 0 to 1, which avoids a division by zero in py.
    if (high - low < 1e-9) high = low + 1;
    // Maps low to bottom and high to curvesTop; with 140 pixels between them, low = -2, high = 8
    // and v = 3 land 70 pixels above bottom.
    auto py = [&](double v) { return bottom - (int)std::lround((v - low) / (high - low) * (bottom - curvesTop)); };

    HPEN grey = CreatePen(PS_SOLID, 1, RGB(190, 190, 190));
    SelectObject(dc, grey);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    // The right and bottom edges get +1 because GDI's Rectangle leaves them out.
    Rectangle(dc, kLeft, top, kRight + 1, bottom + 1);
    MoveToEx(dc, kLeft, py(0), nullptr);
    LineTo(dc, kRight, py(0));
    char text[64];
    std::snprintf(text, sizeof text, "%.4g", high);
    Label(dc, 6, curvesTop - 2, RGB(80, 80, 80), text);
    std::snprintf(text, sizeof text, "%.4g", low);
    Label(dc, 6, bottom - 14, RGB(80, 80, 80), text);
    Label(dc, kLeft + 6, top + 2, RGB(0, 0, 0), title);

    // The labels are placed right to left in reverse order, so they read in series order and the
    // last one ends near kRight; each label takes its width plus a 12-pixel gap.
    int legendX = kRight - 8;
    for (auto s = series.rbegin(); s != series.rend(); ++s) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, s->label, (int)std::strlen(s->label), &size);
        legendX -= size.cx + 12;
        Label(dc, legendX, top + 2, s->colour, s->label);
    }
    // One buffer of row-count points is reused for every series.
    std::vector<POINT> points(table.rows.size());
    for (const Series& s : series) {
        for (size_t i = 0; i < table.rows.size(); ++i)
            points[i] = {time.X(table.rows[i][0]), py(ValueAt(table.rows[i], s))};
        HPEN pen = CreatePen(PS_SOLID, 2, s.colour);
        SelectObject(dc, pen);
        Polyline(dc, points.data(), (int)points.size());
        // The grey pen is selected back before the series pen is deleted, so a pen is never
        // deleted while it is selected.
        SelectObject(dc, grey);
        DeleteObject(pen);
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(grey);
}

// A dashed line down each panel's curves where the experiment changed, and above the panels
// the number of each experiment from where it began (a name that would run into the one
// before it is left out).
void DrawExperimentChanges(HDC dc, const TraceTable& table, const TimeScale& time, int column) {
    HPEN pen = CreatePen(PS_SOLID, 1, kMarkerColour);
    SelectObject(dc, pen);
    int freeFrom = 0;  // where the last name ended
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const double experiment = table.rows[i][column];
        // Only rows where the experiment number differs from the row before go on; row 0 always
        // does, and it gets a name but no dashed line because the panel loop requires i > 0.
        if (i > 0 && experiment == table.rows[i - 1][column]) continue;
        const int x = time.X(table.rows[i][0]);
        for (int panel = 0; panel < 3 && i > 0; ++panel) {
            const int top = PanelTop(panel) + kStrip, bottom = PanelTop(panel) + kPanelHeight;
            // Each dash is 4 pixels long and is followed by a 4-pixel gap; the last dash is cut at
            // the panel bottom.
            for (int y = top; y < bottom; y += 8) {
                MoveToEx(dc, x, y, nullptr);
                LineTo(dc, x, std::min(y + 4, bottom));
            }
        }
        char text[32];
        std::snprintf(text, sizeof text, "experiment %g", experiment);
        SIZE size = {};
        GetTextExtentPoint32A(dc, text, (int)std::strlen(text), &size);
        // Pulls a name that would pass kRight back to end exactly at kRight.
        const int left = std::min(x + 3, kRight - (int)size.cx);
        // A name that would overlap the previous one is skipped, but its dashed lines are already
        // drawn.
        if (left < freeFrom) continue;
        Label(dc, left, kTop - 20, kMarkerColour, text);
        freeFrom = left + size.cx + 8;
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

}  // namespace

// The columns are checked before anything is drawn, so on failure the DC is left untouched.
bool DrawTracePlot(HDC dc, const TraceTable& table, std::string* error) {
    const char* needed[] = {"time_s", "experiment", "x", "y", "vx", "vy", "sum_x", "sum_y"};
    for (const char* name : needed)
        if (table.Column(name) < 0) {
            *error = std::string("the trace has no column \"") + name + "\"";
            return false;
        }
    auto c = [&](const char* name) { return table.Column(name); };
    RECT all = {0, 0, kPlotWidth, kPlotHeight};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(dc, &all, white);
    DeleteObject(white);
    SetBkMode(dc, TRANSPARENT);

    // ReadTraceTable rejects tables with no rows, so front() and back() exist.
    const double t0 = table.rows.front()[0];
    // The 1e-9 floor keeps a single row, or a constant time, from giving a zero span in
    // TimeScale::X.
    const TimeScale time = {t0, std::max(table.rows.back()[0], t0 + 1e-9)};
    DrawExperimentChanges(dc, table, time, c("experiment"));  // behind the curves
    DrawPanel(dc, table, time, PanelTop(0), "position (pixels)",
              {{"x", c("x"), -1, RGB(0, 90, 200)}, {"y", c("y"), -1, RGB(220, 60, 40)}});
    DrawPanel(dc, table, time, PanelTop(1), "velocity (pixels per step)",
              {{"vx", c("vx"), -1, RGB(0, 90, 200)}, {"vy", c("vy"), -1, RGB(220, 60, 40)}});

    // Every force that acts at some time, as its size, and the resultant.
    static const std::pair<const char*, COLORREF> forces[] = {
        {"Fg", RGB(40, 150, 40)},   {"Fex", RGB(230, 140, 0)},  {"Fre", RGB(0, 90, 200)},
        {"Ftr", RGB(160, 60, 160)}, {"Frep", RGB(0, 160, 170)}, {"Frez", RGB(120, 90, 40)},
        {"Fvzt", RGB(90, 140, 230)}};
    std::vector<Series> acting;
    for (const auto& [name, colour] : forces) {
        const int x = c((std::string(name) + "_x").c_str()), y = c((std::string(name) + "_y").c_str());
        // Force columns are optional: a missing pair is skipped silently, while the required
        // columns fail the plot.
        if (x < 0 || y < 0) continue;
        bool any = false;
        for (const auto& row : table.rows) any |= row[x] != 0 || row[y] != 0;
        if (any) acting.push_back({name, x, y, colour});
    }
    // The sum always comes last, so its curve is drawn over the others and its label ends the
    // legend.
    acting.push_back({"sum", c("sum_x"), c("sum_y"), RGB(0, 0, 0)});
    DrawPanel(dc, table, time, PanelTop(2), "forces (size)", acting);

    char text[64];
    std::snprintf(text, sizeof text, "%.2f s", table.rows.front()[0]);
    Label(dc, kLeft, kBottom + 6, RGB(80, 80, 80), text);
    std::snprintf(text, sizeof text, "%.2f s", table.rows.back()[0]);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, (int)std::strlen(text), &size);
    // The end time is right-aligned so that it ends at kRight.
    Label(dc, kRight - size.cx, kBottom + 6, RGB(80, 80, 80), text);
    Label(dc, kPlotWidth / 2 - 20, kBottom + 6, RGB(80, 80, 80), "time");
    return true;
}
