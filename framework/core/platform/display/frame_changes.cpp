/*
 * Keeps a copy of the last frame and, on each Take, copies only each row's differing span into it
 * while merging changed rows into bands. After Forget or a size change, every row counts as
 * changed whole.
 */
#include "frame_changes.h"

#include <algorithm>
#include <cstring>

namespace {

// Bands closer than this many rows are sent as one: each costs a request to the display.
const int kBandGap = 8;
const size_t kMostBands = 8;

}  // namespace

void FrameChanges::Take(const uint16_t* pixels, int pitch, int w, int h) {
    if (w != width || h != height) Forget();
    width = w;
    height = h;
    shown.resize((size_t)width * height);
    bands.clear();
    for (int y = 0; y < height; y++) {
        const uint16_t* row = (const uint16_t*)((const uint8_t*)pixels + (size_t)y * pitch);
        uint16_t* kept = shown.data() + (size_t)y * width;
        int x0 = 0, x1 = width;
        if (hasFrame) {
            // A row that differs makes both scans below stop inside the row.
            if (std::memcmp(kept, row, (size_t)width * 2) == 0) continue;
            while (kept[x0] == row[x0]) x0++;
            while (kept[x1 - 1] == row[x1 - 1]) x1--;
        }
        std::memcpy(kept + x0, row + x0, (size_t)(x1 - x0) * 2);
        ChangedBand* last = bands.empty() ? nullptr : &bands.back();
        // A row less than kBandGap rows below the last band joins it, and once kMostBands exist
        // every later changed row joins the last, so there are never more than eight bands.
        if (last && (y - last->y1 < kBandGap || bands.size() == kMostBands)) {
            last->x0 = std::min(last->x0, x0);
            last->x1 = std::max(last->x1, x1);
            last->y1 = y + 1;
        } else {
            bands.push_back({x0, y, x1, y + 1});
        }
    }
    hasFrame = true;
}

void FrameChanges::Forget() {
    hasFrame = false;
    shown.clear();
}
