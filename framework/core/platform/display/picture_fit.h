// Where the picture lies on a screen or window of another size, and where a pointer on that
// screen points in the picture: for every backend that scales the picture to show it.
#pragma once
#include "core/platform/win_types.h"

struct FitRect {
    int x, y, w, h;
};

// The largest rectangle of the picture's shape that fits the output, centred (the rest are
// bars). The picture is at least 1 x 1.
FitRect Display_Fit(int outW, int outH, int pictureW, int pictureH);
// Output coordinates to picture coordinates, clamped onto the picture: a pointer on a bar
// points at the picture's nearest edge.
POINT Display_MapPointer(int x, int y, int outW, int outH, int pictureW, int pictureH);
