// The scene's background: black, grey, white or a grey level of the user's choice, with
// force labels that stay readable on it.
#pragma once
#include "core/platform/win_types.h"

enum BackgroundMode { BACKGROUND_BLACK = 1, BACKGROUND_GREY = 2, BACKGROUND_WHITE = 3, BACKGROUND_USER = 4 };

extern int backgroundMode;   // 1..4
extern int backgroundLevel;  // 0..255, the user's grey

// A solid brush of the colour becomes the background brush; the old one is deleted.
void SetBackgroundColour(COLORREF colour);
// The grey of `level` as background, with black labels above level 125 and white below.
void SetUserBackground(int level);
// The background and label colours of a mode (`userLevel` for mode 4); any other mode
// changes nothing.
void ApplyBackgroundMode(int mode, int userLevel);
// The background the palette starts with: white under the projector's, with black labels.
void StartBackground();
