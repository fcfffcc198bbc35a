// Where the short labels of the arrows are written. Each arrow wants its label beside its
// tip; where that spot would be hidden (under the menu bar or an experiment arrow, on the
// title line or "STOP", on a label written before it in the same picture) or off the screen,
// the label goes to the nearest spot that is free. The bubbles only keep out from under
// the menu bar.
#pragma once
#include <vector>

#include "core/platform/win_types.h"

struct LabelPlaces {
    // The widgets drawn over the scene, as the shell notes them before each picture.
    std::vector<RECT> covered;
    int menuBarBottom = 0;  // 0 without a menu bar
    // The scene's own texts in this picture, and the labels written so far.
    std::vector<RECT> sceneTexts;
    std::vector<RECT> labels;
};
extern LabelPlaces labelPlaces;

// A new picture: of the scene only its own texts are taken.
void StartLabels(const std::vector<RECT>& sceneTexts);
// Where a label of `text` wanted at (x, y) is written in the dc's font: there when the spot
// is free, else at the nearest free one, which is taken from then on. Labels side by side
// keep a space between them. Empty text: (x, y).
POINT PlaceLabel(HDC dc, int x, int y, const char* text);
// Of the spots of the size of `wanted` that lie on the screen and overlap none of
// `blocked`, the nearest to `wanted`: `wanted` itself when it is one, and when none is.
RECT NearestFreeSpot(const RECT& wanted, const std::vector<RECT>& blocked);
