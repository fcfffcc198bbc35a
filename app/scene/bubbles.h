// Speech bubbles that name the objects and forces of the scene in words.
#pragma once
#include <vector>

#include "core/platform/win_types.h"

// A bubble whose pointer touches (ax, ay), placed (dx, dy) away and flipped to stay on
// the screen; widened to fit text. Returns where its first text line begins.
POINT DrawBubble(HDC dc, int ax, int ay, int dx, int dy, int width, int height, const char* text);

// One bubble of the descriptions: its text, and up to two lines written under it, each
// `dy` below where the text begins.
struct DescriptionBubble {
    struct Line {
        const char* text;
        int dy;
    };
    int ax, ay, dx, dy, w, h;
    const char* text;
    Line lines[2];
};
// The bubbles of the current experiment, each wide enough for its lines.
std::vector<DescriptionBubble> DescriptionBubbles(HDC dc);
// The bubble with its lines; where its text begins.
POINT DrawDescriptionBubble(HDC dc, const DescriptionBubble& bubble);
// Every bubble of the current experiment.
void DrawDescriptions(HDC dc);
