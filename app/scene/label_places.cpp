/*
 * Places text labels so that they overlap neither each other, nor the scene texts given to
 * StartLabels, nor the rectangles in labelPlaces.covered. StartLabels clears the placed labels at
 * the start of each frame. PlaceLabel measures a label, asks NearestFreeSpot for the closest
 * position where it fits, and records that spot so later labels keep clear of it.
 */
#include "scene/label_places.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/globals.h"
#include "core/platform/gdi.h"

LabelPlaces labelPlaces;

namespace {

// Two labels closer than a space read as one word.
constexpr int kWordGap = 4;

bool Overlap(const RECT& a, const RECT& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

void StartLabels(const std::vector<RECT>& sceneTexts) {
    labelPlaces.sceneTexts = sceneTexts;
    labelPlaces.labels.clear();
}

RECT NearestFreeSpot(const RECT& wanted, const std::vector<RECT>& blocked) {
    const int w = wanted.right - wanted.left, h = wanted.bottom - wanted.top;
    auto freeAt = [&](int x, int y) {
        // A spot reaching past the screen never counts as free.
        if (x < 0 || y < 0 || x + w > tf_SCREEN_W || y + h > tf_SCREEN_H) return false;
        const RECT spot = {x, y, x + w, y + h};
        return std::none_of(blocked.begin(), blocked.end(), [&](const RECT& b) { return Overlap(spot, b); });
    };
    if (freeAt(wanted.left, wanted.top)) return wanted;
    // The nearest free spot has each coordinate where it was wanted, at the screen's edge or
    // against an edge of something in the way.
    std::vector<int> xs = {wanted.left, 0, tf_SCREEN_W - w}, ys = {wanted.top, 0, tf_SCREEN_H - h};
    for (const RECT& b : blocked) {
        xs.insert(xs.end(), {b.left - w, b.right});
        ys.insert(ys.end(), {b.top - h, b.bottom});
    }
    // If no candidate is free, the wanted rectangle comes back unchanged, overlap and all.
    RECT best = wanted;
    long long nearest = LLONG_MAX;
    for (int y : ys)
        for (int x : xs) {
            // Squared distance in long long: a move 3 right and 4 down scores 25.
            const long long dx = x - wanted.left, dy = y - wanted.top, distance = dx * dx + dy * dy;
            if (distance < nearest && freeAt(x, y)) {
                nearest = distance;
                best = {x, y, x + w, y + h};
            }
        }
    return best;
}

POINT PlaceLabel(HDC dc, int x, int y, const char* text) {
    const int length = (int)std::strlen(text);
    // Empty text takes no room and is not recorded.
    if (length == 0) return {x, y};
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, length, &size);
    std::vector<RECT> blocked = labelPlaces.covered;
    blocked.insert(blocked.end(), labelPlaces.sceneTexts.begin(), labelPlaces.sceneTexts.end());
    for (const RECT& r : labelPlaces.labels)
        blocked.push_back({r.left - kWordGap, r.top, r.right + kWordGap, r.bottom});
    const RECT spot = NearestFreeSpot({x, y, x + size.cx, y + size.cy}, blocked);
    labelPlaces.labels.push_back(spot);
    return {spot.left, spot.top};
}
