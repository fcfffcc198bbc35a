// Layout of the four menu classes and moving a menu.
#include "menus/menu.h"

#include <algorithm>

#include "core/drawing.h"
#include "core/globals.h"
#include "core/platform/utf8.h"

int tf_CDUI::Riadky() { return MaxRows >= 1 && MaxRows < Items.count ? MaxRows : Items.count; }

bool tf_CDUI::test_v_rect(RECT r, int px, int py) {
    return tf_glob_test_v_rect(r.left, r.top, r.right, r.bottom, px, py);
}

void tf_CDUI::RESET_GEOMETRIE() {
    auto item = [this](int i) { return static_cast<tf_TVOLBA*>(Items.items[i]); };
    const int count = Items.count;
    switch (MenuClass) {
    case tf_DUI_OBLUK: {
        // The tiles climb by d up to the middle one and descend again.
        int xc = x + d, yc = y + 1 + (d * count) / 2;
        RECT box = {x, y, x, y};
        for (int i = 0; i < count; i++) {
            RECT& r = item(i)->Rect;
            r = {xc, yc, xc + c, yc + a};
            if (i == 0) box = r;
            box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                   std::max(box.bottom, r.bottom)};
            xc += c + d;
            yc += i < count / 2 ? -d : d;
        }
        FrameRect = {box.left - d, box.top - d, box.right + d, box.bottom + d};
        tf_glob_Orez_Rect2Screen(&FrameRect);
        break;
    }
    case tf_DUI_LISTA: {
        FrameRect = {x, y, tf_SCREEN_W - 1, y + 2 * d + a};
        int xc = x + d;
        for (int i = 0; i < count; i++) {
            tf_TVOLBA* v = item(i);
            // The bar counts characters, not the measured width.
            const int w = (v->Text ? Utf8Length(v->Text) : 0) * CharWidth + 2 * TextPadding;
            v->Rect = {xc, y + d, xc + w, y + d + a};
            xc += w + d;
        }
        break;
    }
    case tf_DUI_ZOZNAM: {
        const int rows = Riadky();
        const int height = (rows - 1) * b + a;
        FrameRect = {x, y, x + 2 * d + c, y + 2 * d + height};
        InnerRect = {x + d, y + d, x + d + c, y + d + height};
        for (int i = 0; i < rows; i++) item(i)->Rect = {x + d, y + d + i * b, x + d + c, y + d + i * b + a};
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
    x = cx - (FrameRect.right - FrameRect.left) / 2;
    y = cy - (FrameRect.bottom - FrameRect.top) / 2;
}
