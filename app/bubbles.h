// Speech bubbles that name the objects and forces of the scene in words.
#pragma once
#include "core/platform/win_types.h"

// A bubble whose pointer touches (ax, ay), placed (dx, dy) away and flipped to stay on
// the screen; widened to fit text. Returns where its first text line begins.
POINT DrawBubble(HDC dc, int ax, int ay, int dx, int dy, int width, int height, const char* text);
// Every bubble of the current experiment.
void DrawDescriptions(HDC dc);
