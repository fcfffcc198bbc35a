#include "plot_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kLeft = 70, kRight = kPlotWidth - 20, kTop = 10, kPanelGap = 34, kBottom = kPlotHeight - 30;
constexpr int kPanelHeight = (kBottom - kTop - 2 * kPanelGap) / 3;

// One line of a panel: a column, or the length of the vector of columns x and y.
struct Series {
    const char* label;
    int x, y;  // y < 0: the column x itself
    COLORREF colour;
};

double ValueAt(const std::vector<double>& row, const Series& s) {
    return s.y < 0 ? row[s.x] : std::hypot(row[s.x], row[s.y]);
}

void Label(HDC dc, int x, int y, COLORREF colour, const char* text) {
    SetTextColor(dc, colour);
    TextOutA(dc, x, y, text, (int)std::strlen(text));
}

void DrawPanel(HDC dc, const TraceTable& table, int top, const char* title, const std::vector<Series>& series) {
    const int bottom = top + kPanelHeight;
    double low = 0, high = 0;
    for (const auto& row : table.rows)
        for (const Series& s : series) {
            low = std::min(low, ValueAt(row, s));
            high = std::max(high, ValueAt(row, s));
        }
    if (high - low < 1e-9) high = low + 1;
    const double t0 = table.rows.front()[0], t1 = std::max(table.rows.back()[0], t0 + 1e-9);
    auto px = [&](double t) { return kLeft + (int)std::lround((t - t0) / (t1 - t0) * (kRight - kLeft)); };
    auto py = [&](double v) { return bottom - (int)std::lround((v - low) / (high - low) * kPanelHeight); };

    HPEN grey = CreatePen(PS_SOLID, 1, RGB(190, 190, 190));
    SelectObject(dc, grey);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, kLeft, top, kRight + 1, bottom + 1);
    MoveToEx(dc, kLeft, py(0), nullptr);
    LineTo(dc, kRight, py(0));
    char text[64];
    std::snprintf(text, sizeof text, "%.4g", high);
    Label(dc, 6, top - 2, RGB(80, 80, 80), text);
    std::snprintf(text, sizeof text, "%.4g", low);
    Label(dc, 6, bottom - 14, RGB(80, 80, 80), text);
    Label(dc, kLeft + 6, top + 2, RGB(0, 0, 0), title);

    int legendX = kRight - 8;
    for (auto s = series.rbegin(); s != series.rend(); ++s) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, s->label, (int)std::strlen(s->label), &size);
        legendX -= size.cx + 12;
        Label(dc, legendX, top + 2, s->colour, s->label);
    }
    std::vector<POINT> points(table.rows.size());
    for (const Series& s : series) {
        for (size_t i = 0; i < table.rows.size(); ++i)
            points[i] = {px(table.rows[i][0]), py(ValueAt(table.rows[i], s))};
        HPEN pen = CreatePen(PS_SOLID, 2, s.colour);
        SelectObject(dc, pen);
        Polyline(dc, points.data(), (int)points.size());
        SelectObject(dc, grey);
        DeleteObject(pen);
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(grey);
}

}  // namespace

bool DrawTracePlot(HDC dc, const TraceTable& table, std::string* error) {
    const char* needed[] = {"time_s", "x", "y", "vx", "vy", "sum_x", "sum_y"};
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

    DrawPanel(dc, table, kTop, "position (pixels)",
              {{"x", c("x"), -1, RGB(0, 90, 200)}, {"y", c("y"), -1, RGB(220, 60, 40)}});
    DrawPanel(dc, table, kTop + kPanelHeight + kPanelGap, "velocity (pixels per step)",
              {{"vx", c("vx"), -1, RGB(0, 90, 200)}, {"vy", c("vy"), -1, RGB(220, 60, 40)}});

    // Every force that acts at some time, as its size, and the resultant.
    static const std::pair<const char*, COLORREF> forces[] = {
        {"Fg", RGB(40, 150, 40)},   {"Fex", RGB(230, 140, 0)},  {"Fre", RGB(0, 90, 200)},
        {"Ftr", RGB(160, 60, 160)}, {"Frep", RGB(0, 160, 170)}, {"Frez", RGB(120, 90, 40)},
        {"Fvzt", RGB(90, 140, 230)}};
    std::vector<Series> acting;
    for (const auto& [name, colour] : forces) {
        const int x = c((std::string(name) + "_x").c_str()), y = c((std::string(name) + "_y").c_str());
        if (x < 0 || y < 0) continue;
        bool any = false;
        for (const auto& row : table.rows) any |= row[x] != 0 || row[y] != 0;
        if (any) acting.push_back({name, x, y, colour});
    }
    acting.push_back({"sum", c("sum_x"), c("sum_y"), RGB(0, 0, 0)});
    const int forcesTop = kTop + 2 * (kPanelHeight + kPanelGap);
    DrawPanel(dc, table, forcesTop, "forces (size)", acting);

    char text[64];
    std::snprintf(text, sizeof text, "%.2f s", table.rows.front()[0]);
    Label(dc, kLeft, kBottom + 6, RGB(80, 80, 80), text);
    std::snprintf(text, sizeof text, "%.2f s", table.rows.back()[0]);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, (int)std::strlen(text), &size);
    Label(dc, kRight - size.cx, kBottom + 6, RGB(80, 80, 80), text);
    Label(dc, kPlotWidth / 2 - 20, kBottom + 6, RGB(80, 80, 80), "time");
    return true;
}
