// GDI stand-in: stock objects, pens, brushes, device contexts on surfaces and memory
// bitmaps, and a software rasteriser for lines and filled shapes. Pixel (x, y) covers the
// unit square whose centre is (x + 0.5, y + 0.5); shapes take the pixels whose centres lie
// inside them, which makes right and bottom edges exclusive as GDI callers expect.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "direct_draw.h"
#include "fault_injection.h"
#include "gdi_objects.h"

namespace {

const int kMaxBitmapSide = 16384;

struct StockObjects {
    GdiBrush brushes[NULL_BRUSH + 1];
    GdiPen pens[3];  // white, black, null
    GdiBitmap defaultBitmap;  // the 1 x 1 bitmap every memory context starts with

    StockObjects() {
        const COLORREF greys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                  RGB(64, 64, 64), RGB(0, 0, 0), RGB(0, 0, 0)};
        for (int i = 0; i <= NULL_BRUSH; i++) {
            brushes[i].stock = true;
            brushes[i].colour = greys[i];
        }
        brushes[NULL_BRUSH].hollow = true;
        for (GdiPen& pen : pens) pen.stock = true;
        pens[0].colour = RGB(255, 255, 255);
        pens[2].style = PS_NULL;
        defaultBitmap.stock = true;
        defaultBitmap.width = defaultBitmap.height = 1;
        defaultBitmap.pixels.assign(1, 0);
    }
};

// Kept for the life of the process: contexts and objects of static owners may outlive
// any destructor order we could choose.
StockObjects& Stock() {
    static StockObjects* stock = new StockObjects();
    return *stock;
}

std::vector<GdiDC*>& LiveContexts() {
    static std::vector<GdiDC*>* live = new std::vector<GdiDC*>();
    return *live;
}

COLORREF ColorrefFromXrgb(uint32_t p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

WORD Rgb565FromXrgb(uint32_t p) {
    return (WORD)(((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x001F));
}

uint8_t* RowOf(const GdiTarget& t, int y) {
    return t.bits + (size_t)y * t.pitch;
}

bool Inside(const GdiTarget& t, int x, int y) {
    return t.bits && x >= 0 && y >= 0 && x < t.width && y < t.height;
}

// Fills n pixels with v at memory speed: a value of one repeated byte is a memset,
// others are written a few at a time and then copied onto themselves in doubling steps.
template <typename T>
void FillRun(T* p, size_t n, T v) {
    const uint8_t* bytes = (const uint8_t*)&v;
    if (std::all_of(bytes + 1, bytes + sizeof v, [&](uint8_t b) { return b == bytes[0]; })) {
        std::memset(p, bytes[0], n * sizeof v);
        return;
    }
    size_t done = std::min<size_t>(n, 16);
    for (size_t i = 0; i < done; i++) p[i] = v;
    while (done < n) {
        size_t k = std::min(done, n - done);
        std::memcpy(p + done, p, k * sizeof v);
        done += k;
    }
}

// One colour prepared for a target's pixel format; every shape writes through it.
struct Painter {
    GdiTarget target;
    WORD value16 = 0;
    uint32_t value32 = 0;

    Painter(const GdiTarget& t, COLORREF colour)
        : target(t), value16(Rgb565FromColorref(colour)), value32(XrgbFromColorref(colour)) {}

    void Put(int x, int y) const {
        if (!Inside(target, x, y)) return;
        uint8_t* row = RowOf(target, y);
        if (target.bitsPerPixel == 16)
            ((WORD*)row)[x] = value16;
        else
            ((uint32_t*)row)[x] = value32;
    }

    // Columns x0 .. x1 inclusive, given as doubles so that far-away shapes cannot overflow.
    void Span(int y, double x0, double x1) const {
        if (!target.bits || y < 0 || y >= target.height) return;
        if (!(x0 <= x1) || x1 < 0 || x0 > target.width - 1) return;
        int a = (int)std::max(x0, 0.0);
        int b = (int)std::min(x1, (double)target.width - 1);
        uint8_t* row = RowOf(target, y);
        if (target.bitsPerPixel == 16)
            FillRun((WORD*)row + a, (size_t)(b - a + 1), value16);
        else
            FillRun((uint32_t*)row + a, (size_t)(b - a + 1), value32);
    }
};

bool PenDraws(const GdiPen* pen) {
    return pen && pen->style != PS_NULL;
}

bool BrushFills(const GdiBrush* brush) {
    return brush && !brush->hollow;
}

// A width-1 line from (x0, y0) to (x1, y1) without its end point. Pixel i along the major
// axis sits at the minor offset round(i * dMinor / dMajor); only the stretch of the major
// axis that lies on the target is walked, so far-away end points cost nothing.
void ThinLine(const Painter& p, int x0, int y0, int x1, int y1) {
    int64_t dx = (int64_t)x1 - x0, dy = (int64_t)y1 - y0;
    if (dx == 0 && dy == 0) return;
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    int64_t dMajor = xMajor ? dx : dy, dMinor = xMajor ? dy : dx;
    int64_t majorLimit = xMajor ? p.target.width : p.target.height;
    int64_t minorLimit = xMajor ? p.target.height : p.target.width;
    int64_t aMajor = std::llabs(dMajor), aMinor = std::llabs(dMinor);
    int sMajor = dMajor > 0 ? 1 : -1, sMinor = dMinor >= 0 ? 1 : -1;

    // Steps i whose major coordinate falls on the target.
    int64_t first = sMajor > 0 ? -major0 : major0 - majorLimit + 1;
    int64_t last = sMajor > 0 ? majorLimit - 1 - major0 : major0;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, aMajor - 1);
    if (first > last) return;

    int64_t den = 2 * aMajor;
    unsigned __int128 num = (unsigned __int128)(2 * first) * (uint64_t)aMinor + (uint64_t)aMajor;
    int64_t offset = (int64_t)(num / (uint64_t)den), rem = (int64_t)(num % (uint64_t)den);
    for (int64_t i = first; i <= last; i++) {
        int64_t major = major0 + sMajor * i, minor = minor0 + sMinor * offset;
        if (minor >= 0 && minor < minorLimit) {
            if (xMajor)
                p.Put((int)major, (int)minor);
            else
                p.Put((int)minor, (int)major);
        }
        rem += 2 * aMinor;
        if (rem >= den) {
            rem -= den;
            offset++;
        }
    }
}

// A line of a wide pen: every pixel whose centre lies within width / 2 of the segment,
// round caps included, as a geometric pen with round ends draws it. Even widths lean up
// and left by half a pixel so that they cover exactly `width` rows or columns.
void WideLine(const Painter& p, int x0, int y0, int x1, int y1, int width) {
    double shift = (width % 2 == 0) ? 0.0 : 0.5;
    double ax = x0 + shift, ay = y0 + shift, bx = x1 + shift, by = y1 + shift;
    double r = width / 2.0, vx = bx - ax, vy = by - ay;
    double len = std::sqrt(vx * vx + vy * vy);
    const double inf = HUGE_VAL;
    int yStart = (int)std::max(std::floor(std::min(ay, by) - r), 0.0);
    int yEnd = (int)std::min(std::ceil(std::max(ay, by) + r), (double)p.target.height - 1);
    for (int y = yStart; y <= yEnd; y++) {
        double yc = y + 0.5, lo = inf, hi = -inf;
        for (int end = 0; end < 2; end++) {
            double cx = end ? bx : ax, dy = yc - (end ? by : ay);
            if (std::fabs(dy) > r) continue;
            double h = std::sqrt(r * r - dy * dy);
            lo = std::min(lo, cx - h);
            hi = std::max(hi, cx + h);
        }
        if (len > 0) {
            // Within r of the line through the segment, and between its end points.
            double across = (yc - ay) * vx, along = (yc - ay) * vy;
            double bandLo = -inf, bandHi = inf;
            if (vy != 0) {
                double u = ax + (across - r * len) / vy, v = ax + (across + r * len) / vy;
                bandLo = std::min(u, v);
                bandHi = std::max(u, v);
            } else if (std::fabs(yc - ay) > r) {
                bandLo = inf;
            }
            if (vx != 0) {
                double u = ax - along / vx, v = ax + (len * len - along) / vx;
                bandLo = std::max(bandLo, std::min(u, v));
                bandHi = std::min(bandHi, std::max(u, v));
            } else if (along < 0 || along > len * len) {
                bandLo = inf;
            }
            if (bandLo <= bandHi) {
                lo = std::min(lo, bandLo);
                hi = std::max(hi, bandHi);
            }
        }
        if (lo <= hi) p.Span(y, std::ceil(lo - 0.5), std::floor(hi - 0.5));
    }
}

void PenLine(const GdiDC* dc, const GdiTarget& t, int x0, int y0, int x1, int y1) {
    if (!PenDraws(dc->pen)) return;
    Painter p(t, dc->pen->colour);
    if (dc->pen->width > 1)
        WideLine(p, x0, y0, x1, y1, dc->pen->width);
    else
        ThinLine(p, x0, y0, x1, y1);
}

// A rectangle with elliptic corners in continuous coordinates: [left, right) x [top, bottom),
// corner radii rx, ry. Ellipses are boxes whose radii are half their size.
struct RoundBox {
    double left, top, right, bottom, rx, ry;
};

// The box moved outward by `by` on every side (inward when negative); corners stay
// concentric, square corners stay square.
RoundBox Grown(const RoundBox& b, double by) {
    RoundBox g = {b.left - by, b.top - by, b.right + by, b.bottom + by, 0, 0};
    if (b.rx > 0 && b.ry > 0) {
        g.rx = std::max(b.rx + by, 0.0);
        g.ry = std::max(b.ry + by, 0.0);
    }
    return g;
}

// The pixel columns [*x0, *x1] of row y whose centres lie inside the box. Curved rows are
// measured from the centre so that the shape comes out mirror-symmetric.
bool RowSpan(const RoundBox& b, int y, double* x0, double* x1) {
    double yc = y + 0.5;
    if (yc < b.top || yc >= b.bottom) return false;
    double dy = b.rx > 0 && b.ry > 0 ? std::fabs(yc - (b.top + b.bottom) / 2) - ((b.bottom - b.top) / 2 - b.ry) : 0;
    if (dy <= 0) {
        *x0 = std::ceil(b.left - 0.5);
        *x1 = std::ceil(b.right - 0.5) - 1;
    } else {
        double f = 1 - (dy / b.ry) * (dy / b.ry);
        if (f < 0) return false;
        double centre = (b.left + b.right) / 2;
        double half = (b.right - b.left) / 2 - b.rx * (1 - std::sqrt(f));
        *x0 = std::ceil(centre - half - 0.5);
        *x1 = std::floor(centre + half - 0.5);
    }
    return *x0 <= *x1;
}

// Spans of one box for a window of three rows, moved down a row at a time, so that each
// row's span is worked out once.
struct RowWindow {
    const RoundBox& box;
    int y;
    bool has[3];
    double x0[3], x1[3];

    RowWindow(const RoundBox& b, int firstRow) : box(b), y(firstRow) {
        for (int i = 0; i < 3; i++) has[i] = RowSpan(box, y - 1 + i, &x0[i], &x1[i]);
    }
    void Next() {
        y++;
        for (int i = 0; i < 2; i++) {
            has[i] = has[i + 1];
            x0[i] = x0[i + 1];
            x1[i] = x1[i + 1];
        }
        has[2] = RowSpan(box, y + 1, &x0[2], &x1[2]);
    }
    // The columns of the middle row whose four neighbours lie in the box as well: what is
    // left when the box's one-pixel boundary is taken away, a closed outline however flat
    // the curve.
    bool Interior(double* from, double* to) const {
        if (!has[0] || !has[1] || !has[2]) return false;
        *from = std::max({x0[1] + 1, x0[0], x0[2]});
        *to = std::min({x1[1] - 1, x1[0], x1[2]});
        return *from <= *to;
    }
};

// Fills a box with the brush and outlines it with the pen. A pen of width w covers the
// box's boundary pixels and (w - 1) / 2 pixels to either side of them; the brush fills
// what lies inside that. With the null pen the brush alone fills a box one pixel narrower
// and lower, as GDI does.
void DrawRoundBox(GdiDC* dc, int left, int top, int right, int bottom, double ellipseWidth, double ellipseHeight) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    GdiTarget t = dc->Target();
    bool pen = PenDraws(dc->pen), brush = BrushFills(dc->brush);
    if (!t.bits || (!pen && !brush)) return;
    double w = (double)right - left, h = (double)bottom - top;
    if (!pen) {
        w -= 1;
        h -= 1;
    }
    RoundBox shape = {(double)left, (double)top, left + w, top + h,
                      std::min(std::fabs(ellipseWidth), w) / 2, std::min(std::fabs(ellipseHeight), h) / 2};
    double grow = pen ? (dc->pen->width - 1) / 2.0 : 0;
    RoundBox outer = Grown(shape, grow), inner = Grown(shape, -grow);
    Painter penPaint(t, pen ? dc->pen->colour : 0), brushPaint(t, brush ? dc->brush->colour : 0);
    int yStart = (int)std::max(std::floor(outer.top), 0.0);
    int yEnd = (int)std::min(std::ceil(outer.bottom), (double)t.height - 1);
    RowWindow window(inner, yStart);
    for (int y = yStart; y <= yEnd; y++, window.Next()) {
        double a0, a1, b0, b1;
        if (!RowSpan(outer, y, &a0, &a1)) continue;
        if (!pen) {
            brushPaint.Span(y, a0, a1);
        } else if (!window.Interior(&b0, &b1)) {
            penPaint.Span(y, a0, a1);
        } else {
            if (brush) brushPaint.Span(y, b0, b1);
            penPaint.Span(y, a0, b0 - 1);
            penPaint.Span(y, b1 + 1, a1);
        }
    }
}

// Alternate (even-odd) fill of a polygon through the vertices' pixel centres: a pixel is
// filled when its centre lies inside, rows and columns on the far edges left out.
void FillPolygon(const Painter& p, const POINT* points, int count) {
    static std::vector<double> crossings;
    int64_t minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; i++) {
        minY = std::min<int64_t>(minY, points[i].y);
        maxY = std::max<int64_t>(maxY, points[i].y);
    }
    int64_t yStart = std::max<int64_t>(minY, 0), yEnd = std::min<int64_t>(maxY - 1, p.target.height - 1);
    for (int64_t y = yStart; y <= yEnd; y++) {
        crossings.clear();
        for (int i = 0; i < count; i++) {
            const POINT& a = points[i];
            const POINT& b = points[(i + 1) % count];
            if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
            crossings.push_back(a.x + ((double)y - a.y) * ((double)b.x - a.x) / ((double)b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            p.Span((int)y, std::ceil(crossings[i]), std::ceil(crossings[i + 1]) - 1);
    }
}

COLORREF Quantised(const GdiTarget& t, COLORREF colour) {
    return t.bitsPerPixel == 16 ? ColorrefFromRgb565(Rgb565FromColorref(colour)) : (colour & 0xFFFFFF);
}

bool SelectedSomewhere(const GdiObject* object) {
    for (const GdiDC* dc : LiveContexts())
        if (dc->pen == object || dc->brush == object || dc->font == object || dc->bitmap == object) return true;
    return false;
}

// Mixes in 8-bit channels so that 5-6-5 rounding happens once; full coverage is written
// as is and empty coverage leaves the pixel alone.
template <typename Pixel, typename ToColorref, typename FromColorref>
void BlendRun(Pixel* p, const uint8_t* coverage, int count, COLORREF colour, ToColorref toColorref,
              FromColorref fromColorref) {
    const Pixel full = fromColorref(colour);
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    for (int i = 0; i < count; ++i) {
        const int take = coverage[i];
        if (take == 0) continue;
        if (take == 255) {
            p[i] = full;
            continue;
        }
        const int keep = 255 - take;
        const COLORREF under = toColorref(p[i]);
        const int mr = (r * take + GetRValue(under) * keep + 127) / 255;
        const int mg = (g * take + GetGValue(under) * keep + 127) / 255;
        const int mb = (b * take + GetBValue(under) * keep + 127) / 255;
        p[i] = fromColorref(RGB(mr, mg, mb));
    }
}

}  // namespace

GdiDC::GdiDC() {
    pen = &Stock().pens[1];
    brush = &Stock().brushes[WHITE_BRUSH];
    font = Gdi_SystemFont();
    LiveContexts().push_back(this);
}

GdiDC::~GdiDC() {
    std::vector<GdiDC*>& live = LiveContexts();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

GdiTarget GdiDC::Target() const {
    GdiTarget t;
    if (surface && !surface->pixels.empty()) {
        t.bits = (uint8_t*)surface->pixels.data();
        t.width = surface->width;
        t.height = surface->height;
        t.pitch = surface->pitch;
        t.bitsPerPixel = 16;
    } else if (!surface && bitmap && !bitmap->pixels.empty()) {
        t.bits = (uint8_t*)bitmap->pixels.data();
        t.width = bitmap->width;
        t.height = bitmap->height;
        t.pitch = bitmap->width * 4;
        t.bitsPerPixel = 32;
    }
    return t;
}

void Gdi_PutPixel(const GdiTarget& t, int x, int y, COLORREF colour) {
    Painter(t, colour).Put(x, y);
}

COLORREF Gdi_GetPixel(const GdiTarget& t, int x, int y) {
    if (!Inside(t, x, y)) return CLR_INVALID;
    const uint8_t* row = RowOf(t, y);
    if (t.bitsPerPixel == 16) return ColorrefFromRgb565(((const WORD*)row)[x]);
    return ColorrefFromXrgb(((const uint32_t*)row)[x]);
}

void Gdi_FillSpan(const GdiTarget& t, int x0, int x1, int y, COLORREF colour) {
    Painter(t, colour).Span(y, x0, (double)x1 - 1);
}

void Gdi_BlendPixel(const GdiTarget& t, int x, int y, COLORREF colour, int coverage) {
    const uint8_t c = (uint8_t)std::clamp(coverage, 0, 255);
    Gdi_BlendSpan(t, x, y, colour, &c, 1);
}

// The hot path of anti-aliased text: a glyph row at a time, read and written in place.
void Gdi_BlendSpan(const GdiTarget& t, int x, int y, COLORREF colour, const uint8_t* coverage, int count) {
    if (!t.bits || !coverage || y < 0 || y >= t.height) return;
    const int64_t from64 = std::max<int64_t>(0, -(int64_t)x);
    const int64_t to64 = std::min<int64_t>(count, (int64_t)t.width - x);
    if (from64 >= to64) return;
    const int from = (int)from64, to = (int)to64;
    uint8_t* row = RowOf(t, y);
    // Lambdas rather than function pointers, so that the conversions are inlined.
    if (t.bitsPerPixel == 16)
        BlendRun((WORD*)row + x + from, coverage + from, to - from, colour,
                 [](WORD p) { return ColorrefFromRgb565(p); }, [](COLORREF c) { return Rgb565FromColorref(c); });
    else
        BlendRun((uint32_t*)row + x + from, coverage + from, to - from, colour,
                 [](uint32_t p) { return ColorrefFromXrgb(p); }, [](COLORREF c) { return XrgbFromColorref(c); });
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    GdiPen* pen = new GdiPen();
    pen->style = style == PS_NULL ? PS_NULL : PS_SOLID;
    pen->width = width < 1 ? 1 : width;
    pen->colour = colour & 0xFFFFFF;
    return pen;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    GdiBrush* brush = new GdiBrush();
    brush->colour = colour & 0xFFFFFF;
    return brush;
}

HGDIOBJ GetStockObject(int which) {
    if (which >= WHITE_BRUSH && which <= NULL_BRUSH) return &Stock().brushes[which];
    if (which >= WHITE_PEN && which <= NULL_PEN) return &Stock().pens[which - WHITE_PEN];
    if (which == SYSTEM_FONT) return Gdi_SystemFont();
    return nullptr;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (!dc || !object) return nullptr;
    GdiObject* previous = nullptr;
    switch (object->kind) {
        case GDI_PEN:
            previous = dc->pen;
            dc->pen = (GdiPen*)object;
            break;
        case GDI_BRUSH:
            previous = dc->brush;
            dc->brush = (GdiBrush*)object;
            break;
        case GDI_FONT:
            previous = dc->font;
            dc->font = (GdiFont*)object;
            break;
        case GDI_BITMAP: {
            GdiBitmap* bitmap = (GdiBitmap*)object;
            if (dc->surface) return nullptr;  // a surface's context draws only into the surface
            if (bitmap == dc->bitmap) return bitmap;
            if (bitmap->selectedInto && !bitmap->stock) return nullptr;  // one context at a time
            previous = dc->bitmap;
            if (dc->bitmap && !dc->bitmap->stock) dc->bitmap->selectedInto = nullptr;
            dc->bitmap = bitmap;
            if (!bitmap->stock) bitmap->selectedInto = dc;
            break;
        }
    }
    return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
    if (!object) return FALSE;
    if (object->stock) return TRUE;
    if (SelectedSomewhere(object)) return FALSE;
    delete object;
    return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID out) {
    if (!object || object->kind != GDI_BITMAP) return 0;
    if (!out) return (int)sizeof(BITMAP);
    if (size < (int)sizeof(BITMAP)) return 0;
    GdiBitmap* bitmap = (GdiBitmap*)object;
    BITMAP info = {};
    info.bmWidth = bitmap->width;
    info.bmHeight = bitmap->height;
    info.bmWidthBytes = bitmap->width * 4;
    info.bmPlanes = 1;
    info.bmBitsPixel = 32;
    info.bmBits = bitmap->pixels.data();
    std::memcpy(out, &info, sizeof info);
    return (int)sizeof(BITMAP);
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    if (!dc) return FALSE;
    if (previous) *previous = dc->position;
    dc->position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    if (!dc) return FALSE;
    PenLine(dc, dc->Target(), dc->position.x, dc->position.y, x, y);
    dc->position = {x, y};
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return FALSE;
    DrawRoundBox(dc, left, top, right, bottom, 0, 0);
    return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    if (!dc) return FALSE;
    DrawRoundBox(dc, left, top, right, bottom, ellipseWidth, ellipseHeight);
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return FALSE;
    DrawRoundBox(dc, left, top, right, bottom, HUGE_VAL, HUGE_VAL);  // corners as large as the box
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    if (!dc || !points || count < 2) return FALSE;
    GdiTarget t = dc->Target();
    if (BrushFills(dc->brush)) FillPolygon(Painter(t, dc->brush->colour), points, count);
    for (int i = 0; i < count; i++) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % count];
        PenLine(dc, t, a.x, a.y, b.x, b.y);
    }
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    if (!dc || !points || count < 2) return FALSE;
    GdiTarget t = dc->Target();
    for (int i = 0; i + 1 < count; i++) PenLine(dc, t, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!dc || !rect || !brush) return 0;
    if (!BrushFills(brush)) return 1;
    Painter p(dc->Target(), brush->colour);
    int yStart = std::max<LONG>(rect->top, 0), yEnd = std::min<LONG>(rect->bottom, p.target.height);
    for (int y = yStart; y < yEnd; y++) p.Span(y, rect->left, (double)rect->right - 1);
    return 1;
}

int SetBkMode(HDC dc, int mode) {
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->bkColour;
    dc->bkColour = colour & 0xFFFFFF;
    return previous;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->textColour;
    dc->textColour = colour & 0xFFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC dc) {
    return dc ? dc->textColour : CLR_INVALID;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    if (!dc) return CLR_INVALID;
    return Gdi_GetPixel(dc->Target(), x, y);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    if (!dc) return CLR_INVALID;
    GdiTarget t = dc->Target();
    if (!Inside(t, x, y)) return CLR_INVALID;
    Gdi_PutPixel(t, x, y, colour);
    return Quantised(t, colour);
}

HDC CreateCompatibleDC(HDC) {
    if (FAILED(Fault_Take(FAULT_CREATECOMPATIBLEDC))) return nullptr;
    GdiDC* dc = new GdiDC();
    dc->defaultBitmap = &Stock().defaultBitmap;
    dc->bitmap = dc->defaultBitmap;
    return dc;
}

BOOL DeleteDC(HDC dc) {
    if (!dc || dc->surface) return FALSE;  // a surface's context goes back through ReleaseDC
    if (dc->bitmap && !dc->bitmap->stock) dc->bitmap->selectedInto = nullptr;
    delete dc;
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide) return nullptr;
    GdiBitmap* bitmap = new GdiBitmap();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->pixels.assign((size_t)width * height, 0);
    return bitmap;
}

// Nearest-neighbour copy between any two contexts; destination pixels whose source pixel
// would lie outside the source are left alone.
BOOL StretchBlt(HDC dst, int dstX, int dstY, int dstW, int dstH, HDC src, int srcX, int srcY, int srcW,
                int srcH, DWORD rop) {
    if (!dst || !src || rop != SRCCOPY || dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0) return FALSE;
    GdiTarget d = dst->Target(), s = src->Target();
    if (!d.bits || !s.bits) return FALSE;

    // Destination columns on the target whose source column lies on the source.
    int64_t xFirst = std::max<int64_t>(dstX, 0), xEnd = std::min<int64_t>((int64_t)dstX + dstW, d.width);
    while (xFirst < xEnd && srcX + SourceOffset(xFirst - dstX, srcW, dstW) < 0) xFirst++;
    while (xEnd > xFirst && srcX + SourceOffset(xEnd - 1 - dstX, srcW, dstW) >= s.width) xEnd--;
    if (xFirst >= xEnd) return TRUE;
    static std::vector<int> columns;
    columns.resize((size_t)(xEnd - xFirst));
    for (int64_t x = xFirst; x < xEnd; x++) columns[x - xFirst] = (int)(srcX + SourceOffset(x - dstX, srcW, dstW));
    bool straight = srcW == dstW && s.bitsPerPixel == d.bitsPerPixel;

    int64_t yFirst = std::max<int64_t>(dstY, 0), yEnd = std::min<int64_t>((int64_t)dstY + dstH, d.height);
    for (int64_t y = yFirst; y < yEnd; y++) {
        int64_t sy = srcY + SourceOffset(y - dstY, srcH, dstH);
        if (sy < 0 || sy >= s.height) continue;
        const uint8_t* from = RowOf(s, (int)sy);
        uint8_t* to = RowOf(d, (int)y);
        int n = (int)(xEnd - xFirst);
        int bytes = d.bitsPerPixel / 8;
        if (straight) {
            std::memmove(to + xFirst * bytes, from + (size_t)columns[0] * bytes, (size_t)n * bytes);
            continue;
        }
        if (d.bitsPerPixel == 16) {
            WORD* out = (WORD*)to + xFirst;
            if (s.bitsPerPixel == 16)
                for (int i = 0; i < n; i++) out[i] = ((const WORD*)from)[columns[i]];
            else
                for (int i = 0; i < n; i++) out[i] = Rgb565FromXrgb(((const uint32_t*)from)[columns[i]]);
        } else {
            uint32_t* out = (uint32_t*)to + xFirst;
            if (s.bitsPerPixel == 32)
                for (int i = 0; i < n; i++) out[i] = ((const uint32_t*)from)[columns[i]];
            else
                for (int i = 0; i < n; i++)
                    out[i] = XrgbFromColorref(ColorrefFromRgb565(((const WORD*)from)[columns[i]]));
        }
    }
    return TRUE;
}

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, DWORD rop) {
    return StretchBlt(dst, x, y, w, h, src, srcX, srcY, w, h, rop);
}
