/*
 * Implements Painter by drawing every shape twice into memory bitmaps, once over black and once
 * over white. Shape coordinates are first multiplied by the shape layer's scale. Text goes the
 * same way into a second layer at scale 1. Result shrinks each layer back to the picture's size
 * and reads each pixel's coverage from how much lighter its over-white copy is than its over-black
 * copy. It then composites the text layer onto the shapes, giving one premultiplied Image.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/platform/gdi_objects.h"

namespace {

COLORREF Ref(Rgb c) { return RGB(c.r, c.g, c.b); }

// Linear blend per channel, rounded: t = 0 gives a and t = 1 gives b, e.g. channel 100 to 200 at t
// = 0.25 gives 125.
Rgb Mix(Rgb a, Rgb b, double t) {
    auto m = [t](int x, int y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Downsample takes the returned bits as rows of width*scale 32-bit pixels with no padding, red in
// bits 16–23, green 8–15 and blue 0–7.
const uint32_t* Pixels(HBITMAP bitmap) {
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    return static_cast<const uint32_t*>(info.bmBits);
}

}  // namespace

Painter::Painter(int w, int h, int scale) : width(w), height(h) {
    // Set before Open, which selects this null pen into every DC, so RoundRect, Ellipse and
    // Polygon fill without an outline of their own.
    noPen_ = static_cast<HPEN>(GetStockObject(NULL_PEN));
    Open(&shapes_, scale);
    Open(&text_, 1);
}

Painter::~Painter() {
    Close(&shapes_);
    Close(&text_);
}

void Painter::Open(Layer* layer, int scale) {
    layer->scale = scale;
    // dc[0] is cleared to black and dc[1] to white; a failed DC or bitmap ends the process rather
    // than returning.
    for (int i = 0; i < 2; i++) {
        layer->dc[i] = CreateCompatibleDC(nullptr);
        layer->bitmap[i] = CreateCompatibleBitmap(layer->dc[i], width * scale, height * scale);
        if (!layer->dc[i] || !layer->bitmap[i]) {
            std::fprintf(stderr, "asset_generator: no memory bitmap of %d x %d\n", width * scale, height * scale);
            std::exit(1);
        }
        SelectObject(layer->dc[i], layer->bitmap[i]);
        RECT all = {0, 0, width * scale, height * scale};
        FillRect(layer->dc[i], &all, static_cast<HBRUSH>(GetStockObject(i == 0 ? BLACK_BRUSH : WHITE_BRUSH)));
        SelectObject(layer->dc[i], noPen_);
    }
}

void Painter::Close(Layer* layer) {
    for (int i = 0; i < 2; i++) {
        DeleteDC(layer->dc[i]);
        DeleteObject(layer->bitmap[i]);
    }
}

// Rounds a picture coordinate to the nearest shape-layer device pixel: at scale 4, 2.3 becomes 9.
int Painter::S(double v) const { return static_cast<int>(std::lround(v * shapes_.scale)); }

template <class Draw>
void Painter::Fill(Rgb c, Draw draw) {
    // One brush per call, used in both shape DCs; the previous brush is selected back before this
    // one is deleted.
    HBRUSH brush = CreateSolidBrush(Ref(c));
    for (HDC dc : shapes_.dc) {
        HGDIOBJ old = SelectObject(dc, brush);
        draw(dc, brush);
        SelectObject(dc, old);
    }
    DeleteObject(brush);
}

void Painter::Rect(double l, double t, double r, double b, Rgb c) {
    Fill(c, [&](HDC dc, HBRUSH brush) {
        RECT box = {S(l), S(t), S(r), S(b)};
        FillRect(dc, &box, brush);
    });
}

void Painter::RoundRect(double l, double t, double r, double b, double radius, Rgb c) {
    // The +1 on right and bottom makes up for these GDI fills stopping one pixel short of their
    // box with no pen, so the shape reaches r and b like Rect; GDI takes the corner's ellipse
    // size, hence 2 * radius.
    Fill(c, [&](HDC dc, HBRUSH) { ::RoundRect(dc, S(l), S(t), S(r) + 1, S(b) + 1, S(2 * radius), S(2 * radius)); });
}

void Painter::Ellipse(double l, double t, double r, double b, Rgb c) {
    Fill(c, [&](HDC dc, HBRUSH) { ::Ellipse(dc, S(l), S(t), S(r) + 1, S(b) + 1); });
}

void Painter::Polygon(const std::vector<Pt>& points, Rgb c) {
    std::vector<POINT> scaled;
    for (const Pt& p : points) scaled.push_back({S(p.x), S(p.y)});
    Fill(c, [&](HDC dc, HBRUSH) { ::Polygon(dc, scaled.data(), static_cast<int>(scaled.size())); });
}

namespace {
// Half the width of a rounded rectangle's row at height y from its top, given its size.
double RoundRectHalfRow(double w, double h, double radius, double y) {
    // Radius is capped at half the shorter side; only rows in the top or bottom band of height rr
    // are inset along the corner circle, e.g. w 20, h 10, radius 4, y 1: inset 4 − √7 ≈ 1.35, half
    // ≈ 8.65.
    const double rr = std::min({radius, w / 2, h / 2});
    double inset = 0;
    if (y < rr) inset = rr - std::sqrt(std::max(0.0, rr * rr - (rr - y) * (rr - y)));
    else if (y > h - rr) inset = rr - std::sqrt(std::max(0.0, rr * rr - (y - (h - rr)) * (y - (h - rr))));
    return w / 2 - inset;
}
}  // namespace

void Painter::RoundRectGradient(double l, double t, double r, double b, double radius, Rgb top, Rgb bottom) {
    const int s = shapes_.scale;
    const int y0 = S(t), y1 = S(b);
    for (int y = y0; y < y1; y++) {
        // Row centre in picture pixels from the shape's top, which also sets the blend: at scale 4
        // with t 10, device row 41 gives 0.375.
        const double local = (y + 0.5) / s - t;
        const double half = RoundRectHalfRow(r - l, b - t, radius, local);
        // Rows outside the rounded shape are skipped; each remaining row is a separate
        // one-pixel-high fill with its own brush.
        if (half <= 0) continue;
        const double cx = (l + r) / 2;
        const Rgb c = Mix(top, bottom, (local) / (b - t));
        Fill(c, [&](HDC dc, HBRUSH brush) {
            RECT row = {S(cx - half), y, S(cx + half), y + 1};
            FillRect(dc, &row, brush);
        });
    }
}

void Painter::EllipseGradient(double l, double t, double r, double b, Rgb top, Rgb bottom) {
    const int s = shapes_.scale;
    const double rx = (r - l) / 2, ry = (b - t) / 2, cx = (l + r) / 2, cy = (t + b) / 2;
    for (int y = S(t); y < S(b); y++) {
        // dy is the row centre's distance from the centre in units of ry, and rows with |dy| ≥ 1
        // lie outside the ellipse.
        const double dy = ((y + 0.5) / s - cy) / ry;
        if (std::fabs(dy) >= 1) continue;
        const double half = rx * std::sqrt(1 - dy * dy);
        const Rgb c = Mix(top, bottom, ((y + 0.5) / s - t) / (b - t));
        Fill(c, [&](HDC dc, HBRUSH brush) {
            RECT row = {S(cx - half), y, S(cx + half), y + 1};
            FillRect(dc, &row, brush);
        });
    }
}

void Painter::Line(Pt a, Pt b, double w, Rgb c) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    const double h = w / 2;
    if (len > 0) {
        // (nx, ny) is the segment's normal scaled to half the stroke width, giving a rectangle w
        // wide along the segment.
        const double nx = -dy / len * h, ny = dx / len * h;
        Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c);
    }
    // A disc at each end gives round caps, and for a zero-length segment the discs alone form a
    // dot.
    Ellipse(a.x - h, a.y - h, a.x + h, a.y + h, c);
    Ellipse(b.x - h, b.y - h, b.x + h, b.y + h, c);
}

void Painter::Polyline(const std::vector<Pt>& points, double w, Rgb c, bool closed) {
    // Each segment is a separate Line, so every shared vertex gets two discs, which form the round
    // joins.
    for (size_t i = 0; i + 1 < points.size(); i++) Line(points[i], points[i + 1], w, c);
    if (closed && points.size() > 2) Line(points.back(), points.front(), w, c);
}

namespace {
HFONT MakeFont(const FontSpec& f) {
    // Height, width and weight come from the FontSpec; antialiased quality gives soft glyph edges,
    // which Downsample turns into partial alpha.
    return CreateFontA(f.height, f.width, 0, 0, f.weight, 0, 0, 0, EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, f.face);
}
}  // namespace

void Painter::Text(const char* utf8, const FontSpec& font, int x, int y, Rgb c) {
    HFONT f = MakeFont(font);
    for (HDC dc : text_.dc) {
        HGDIOBJ old = SelectObject(dc, f);
        // Transparent background mode changes only glyph pixels, keeping the rest of the black and
        // white copies apart for the coverage reading.
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, Ref(c));
        TextOutA(dc, x, y, utf8, -1);
        SelectObject(dc, old);
    }
    DeleteObject(f);
}

int Painter::TextWidth(const char* utf8, const FontSpec& font) {
    HFONT f = MakeFont(font);
    HGDIOBJ old = SelectObject(text_.dc[0], f);
    SIZE size = {0, 0};
    // Measured in the over-black text DC only, at picture scale, since text is never enlarged.
    GetTextExtentPoint32A(text_.dc[0], utf8, -1, &size);
    SelectObject(text_.dc[0], old);
    DeleteObject(f);
    return size.cx;
}

TEXTMETRICA Painter::Metrics(const FontSpec& font) {
    HFONT f = MakeFont(font);
    HGDIOBJ old = SelectObject(text_.dc[0], f);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(text_.dc[0], &metrics);
    SelectObject(text_.dc[0], old);
    DeleteObject(f);
    return metrics;
}

int Painter::Ascent(const FontSpec& font) { return Metrics(font).tmAscent; }

int Painter::CentredX(const char* utf8, const FontSpec& font, double l, double r) {
    // floor(x + 0.5) rounds halves up: l 0, r 100 and a width of 41 give 29.5, so 30.
    return static_cast<int>(std::floor((l + r - TextWidth(utf8, font)) / 2 + 0.5));
}

Image Painter::Downsample(const Layer& layer) const {
    Image out(width, height);
    const uint32_t* black = Pixels(layer.bitmap[0]);
    const uint32_t* white = Pixels(layer.bitmap[1]);
    const int s = layer.scale, stride = width * s;
    // Full coverage of a picture pixel: s² device pixels times 255 per channel.
    const float n = static_cast<float>(s * s) * 255.0f;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            float bk[3] = {0, 0, 0}, uncovered = 0;
            for (int j = 0; j < s; j++) {
                for (int i = 0; i < s; i++) {
                    const size_t at = static_cast<size_t>(y * s + j) * stride + x * s + i;
                    const uint32_t b = black[at], w = white[at];
                    bk[0] += (b >> 16) & 255;
                    bk[1] += (b >> 8) & 255;
                    bk[2] += b & 255;
                    // A device pixel of colour C and coverage a reads aC over black and aC + (1 −
                    // a)·255 over white. Their difference, averaged over the channels, is (1 −
                    // a)·255.
                    uncovered += static_cast<float>(((w >> 16) & 255) - ((b >> 16) & 255) + ((w >> 8) & 255) -
                                                    ((b >> 8) & 255) + (w & 255) - (b & 255)) / 3.0f;
                }
            }
            // E.g. scale 4 and pure red over 8 of 16 device pixels: uncovered is 8·255 and n is
            // 16·255, so a = 0.5 and red = 0.5. Each channel is capped at a to stay valid
            // premultiplied.
            const float a = std::clamp(1.0f - uncovered / n, 0.0f, 1.0f);
            out.At(x, y) = {std::min(bk[0] / n, a), std::min(bk[1] / n, a), std::min(bk[2] / n, a), a};
        }
    }
    return out;
}

Image Painter::Result() {
    Image picture = Downsample(shapes_);
    // Text is composited last, so it lies over every shape whatever order the calls came in.
    Composite(&picture, Downsample(text_));
    return picture;
}

std::vector<Pt> Arc(double cx, double cy, double rx, double ry, double a0, double a1, int steps) {
    std::vector<Pt> points;
    for (int i = 0; i <= steps; i++) {
        // Gives steps + 1 points including both ends, so steps must be above zero. Subtracting the
        // sine makes positive angles go up on screen: 0 to π/2 in 2 steps ends at (cx, cy − ry).
        const double a = a0 + (a1 - a0) * i / steps;
        points.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return points;
}
