// Drawing one picture with the platform's GDI. Shapes are drawn at several times the
// picture's size and text at its own size (hinted, so small captions stay sharp); each is
// drawn twice, over black and over white, so that comparing the two gives every pixel's
// coverage once the shapes are scaled down.
#pragma once
#include <vector>

#include "core/platform/gdi.h"
#include "image.h"

struct Pt {
    double x, y;
};

struct FontSpec {
    const char* face;
    int height;      // cell height in pixels, as CreateFontA takes it
    int weight;      // FW_NORMAL, FW_BOLD
    int width = 0;   // average character width, 0 = the face's own
};

class Painter {
public:
    Painter(int width, int height, int scale = 4);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    const int width, height;

    // Filled shapes; coordinates in picture pixels, right and bottom exclusive.
    void Rect(double l, double t, double r, double b, Rgb c);
    void RoundRect(double l, double t, double r, double b, double radius, Rgb c);
    void Ellipse(double l, double t, double r, double b, Rgb c);
    void Polygon(const std::vector<Pt>& points, Rgb c);
    // Top-to-bottom colour runs clipped to a rectangle, rounded rectangle or ellipse.
    void RoundRectGradient(double l, double t, double r, double b, double radius, Rgb top, Rgb bottom);
    void EllipseGradient(double l, double t, double r, double b, Rgb top, Rgb bottom);
    // Strokes with round caps and joins.
    void Line(Pt a, Pt b, double w, Rgb c);
    void Polyline(const std::vector<Pt>& points, double w, Rgb c, bool closed = false);

    // Text with its cell's top-left corner at (x, y); drawn over all shapes.
    void Text(const char* utf8, const FontSpec& font, int x, int y, Rgb c);
    int TextWidth(const char* utf8, const FontSpec& font);
    // Pixels from a text cell's top down to its baseline.
    int Ascent(const FontSpec& font);
    // Left edge of a text centred between l and r.
    int CentredX(const char* utf8, const FontSpec& font, double l, double r);

    // The picture, premultiplied.
    Image Result();

private:
    struct Layer {
        HDC dc[2] = {nullptr, nullptr};  // over black, over white
        HBITMAP bitmap[2] = {nullptr, nullptr};
        int scale = 1;
    };
    Layer shapes_, text_;
    HPEN noPen_;

    void Open(Layer* layer, int scale);
    void Close(Layer* layer);
    // Runs one GDI fill on both backgrounds of the shape layer with a brush of colour c.
    template <class Draw>
    void Fill(Rgb c, Draw draw);
    int S(double v) const;
    TEXTMETRICA Metrics(const FontSpec& font);
    Image Downsample(const Layer& layer) const;
};

// Points on an elliptic arc from angle a0 to a1 (radians, counter-clockwise on screen).
std::vector<Pt> Arc(double cx, double cy, double rx, double ry, double a0, double a1, int steps);
