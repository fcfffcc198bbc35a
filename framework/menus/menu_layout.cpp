// Layout of the four menu classes and moving a menu.
#include "menus/menu.h"

#include <algorithm>

#include "core/drawing.h"
#include "core/globals.h"
#include "core/platform/saturate.h"
#include "core/platform/utf8.h"

int tf_CDUI::Riadky() { return MaxRows >= 1 && MaxRows < Items.count ? MaxRows : Items.count; }

bool tf_CDUI::test_v_rect(RECT r, int px, int py) {
    return tf_glob_test_v_rect(r.left, r.top, r.right, r.bottom, px, py);
}

// A rectangle whose edges were worked out in 64 bits, each stopped at the end of the int range.
static RECT Saturated(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return {SaturatedInt(left), SaturatedInt(top), SaturatedInt(right), SaturatedInt(bottom)};
}

void tf_CDUI::RESET_GEOMETRIE() {
    auto item = [this](int i) { return static_cast<tf_TVOLBA*>(Items.items[i]); };
    const int count = Items.count;
    // The constants, origin and widths may lie anywhere in the int range: each edge is
    // worked out in 64 bits, where products of two ints summed over any item list that fits
    // in memory cannot overflow, and only then stored.
    const int64_t x0 = x, y0 = y, a0 = a, b0 = b, c0 = c, d0 = d;
    switch (MenuClass) {
    case tf_DUI_OBLUK: {
        // The tiles climb by d up to the middle one and descend again.
        int64_t xc = x0 + d0, yc = y0 + 1 + (d0 * count) / 2;
        RECT box = {x, y, x, y};
        for (int i = 0; i < count; i++) {
            RECT& r = item(i)->Rect;
            r = Saturated(xc, yc, xc + c0, yc + a0);
            if (i == 0) box = r;
            box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                   std::max(box.bottom, r.bottom)};
            xc += c0 + d0;
            yc += i < count / 2 ? -d0 : d0;
        }
        FrameRect = Saturated(box.left - d0, box.top - d0, box.right + d0, box.bottom + d0);
        tf_glob_Orez_Rect2Screen(&FrameRect);
        break;
    }
    case tf_DUI_LISTA: {
        FrameRect = Saturated(x0, y0, tf_SCREEN_W - 1, y0 + 2 * d0 + a0);
        int64_t xc = x0 + d0;
        for (int i = 0; i < count; i++) {
            tf_TVOLBA* v = item(i);
            // The bar counts characters, not the measured width.
            const int64_t w = int64_t(v->Text ? Utf8Length(v->Text) : 0) * CharWidth + 2 * int64_t(TextPadding);
            v->Rect = Saturated(xc, y0 + d0, xc + w, y0 + d0 + a0);
            xc += w + d0;
        }
        break;
    }
    case tf_DUI_ZOZNAM: {
        const int rows = Riadky();
        const int64_t height = (rows - 1) * b0 + a0;
        FrameRect = Saturated(x0, y0, x0 + 2 * d0 + c0, y0 + 2 * d0 + height);
        InnerRect = Saturated(x0 + d0, y0 + d0, x0 + d0 + c0, y0 + d0 + height);
        for (int i = 0; i < rows; i++)
            item(i)->Rect = Saturated(x0 + d0, y0 + d0 + i * b0, x0 + d0 + c0, y0 + d0 + i * b0 + a0);
        break;
    }
    default: break;  // free layout: the program places the items and FrameRect
    }
    GeometryDirty = false;
}

void tf_CDUI::CHOD_NA(int nx, int ny) {
    x = nx;
    y = ny;
    GeometryDirty = true;
}

void tf_CDUI::CHOD_NA_CENTER(int cx, int cy) {
    if (GeometryDirty) RESET_GEOMETRIE();
    STRED_NA(cx, cy);
    GeometryDirty = true;
}

void tf_CDUI::STRED_NA(int cx, int cy) {
    x = SaturatedInt(cx - (int64_t(FrameRect.right) - FrameRect.left) / 2);
    y = SaturatedInt(cy - (int64_t(FrameRect.bottom) - FrameRect.top) / 2);
}
