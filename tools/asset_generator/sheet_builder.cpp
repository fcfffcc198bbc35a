/*
 * Builds a sheet in a fixed order. First the whole raster is filled with the border colour and the
 * key swatch is drawn. Then come the second-colour frames one pixel outside their rectangles and
 * each phase's picture. The lone second-border marker pixel is set last. RenderArt draws one
 * picture in a Painter and flattens each premultiplied pixel. It writes either a colour nudged off
 * the reserved ones or the transparent colour.
 */
#include "sheet_builder.h"

#include <cstring>

#include "art.h"

namespace {

bool Reserved(Rgb c) {
    using layout::Rgb565;
    // Compared in 5-6-5, so colours that merely round to a reserved one also count.
    const uint16_t v = Rgb565(c);
    return v == Rgb565(layout::kBorder) || v == Rgb565(layout::kSecondBorder) || v == Rgb565(layout::kTransparent);
}

void Fill(Raster* r, const layout::Rect& rect, Rgb c) {
    for (int y = rect.top; y < rect.top + rect.height; y++)
        for (int x = rect.left; x < rect.left + rect.width; x++) r->At(x, y) = c;
}

void Outline(Raster* r, const layout::Rect& inner, Rgb c) {
    const int l = inner.left - 1, t = inner.top - 1, rr = inner.left + inner.width, b = inner.top + inner.height;
    for (int x = l; x <= rr; x++) r->At(x, t) = r->At(x, b) = c;
    for (int y = t; y <= b; y++) r->At(l, y) = r->At(rr, y) = c;
}

}  // namespace

Rgb AwayFromReserved(Rgb c) {
    while (Reserved(c)) c.g = c.g >= 128 ? c.g - 4 : c.g + 4;
    return c;
}

bool RenderArt(const char* name, int width, int height, Raster* out, int left, int top, std::string* error) {
    const Art* art = FindArt(name);
    if (!art) {
        *error = std::string("no picture named ") + name;
        return false;
    }
    Painter painter(width, height);
    art->draw(painter);
    const Image picture = painter.Result();
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            Rgb c;
            out->At(left + x, top + y) =
                Flatten(picture.At(x, y), art->finish, &c) ? AwayFromReserved(c) : layout::kTransparent;
        }
    }
    return true;
}

bool BuildSheet(const layout::Sheet& sheet, Raster* out, std::string* error) {
    *out = Raster(sheet.width, sheet.height, layout::kBorder);
    if (sheet.keySwatch.width > 0) Fill(out, sheet.keySwatch, layout::kTransparent);
    for (int i = 0; i < layout::kPhaseCount; i++) {
        const layout::Phase& p = layout::kPhases[i];
        // Phases belong to this sheet when their sheet name matches the file name exactly.
        if (std::strcmp(p.sheet, sheet.file) == 0 && p.frame == layout::FRAME_SECOND)
            Outline(out, p.rect, layout::kSecondBorder);
    }
    for (int i = 0; i < layout::kPhaseCount; i++) {
        const layout::Phase& p = layout::kPhases[i];
        if (std::strcmp(p.sheet, sheet.file) != 0) continue;
        if (!RenderArt(p.art, p.rect.width, p.rect.height, out, p.rect.left, p.rect.top, error)) return false;
    }
    // Set last, so no frame or picture drawn before it can overwrite the marker.
    if (sheet.secondBorderX >= 0) out->At(sheet.secondBorderX, sheet.secondBorderY) = layout::kSecondBorder;
    return true;
}
