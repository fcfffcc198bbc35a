/*
 * Tracks three incline handles (slope, back wall and block) as hover flags set by pointer moves
 * and drag flags set by a press on a hovered handle. While a drag flag is on, moves reshape the
 * incline's globals instead of testing the hover. ReleaseInclineHandles clears all six flags. The
 * double arrow at the pointer is shown only for the slope and back-wall handles.
 */
#include "scene/incline_handles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "physics/experiments.h"
#include "scene/vector_drawing.h"

InclineHandles inclineHandles = {};

void InclineHandlesOnMove(int x, int y) {
    InclineHandles& h = inclineHandles;
    if (h.rotateDrag)
        SetInclineTan((double)(floorY - y) / (double)(x - inclineLeft));
    else
        h.rotateHover = inclineLeft + 50 < x && x < inclineRight - 15 && std::abs(floorY - SlopeHeight(x) - y) < 7;

    if (h.lengthDrag)
        inclineRight = std::max(x, inclineLeft + kInclineMinLength);
    else
        h.lengthHover = y < floorY && y > floorY - SlopeHeight(inclineRight) + 15 && std::abs(inclineRight - x) < 7;

    if (h.moveDrag) {
        // The grab offset keeps the same point of the block under the pointer. The block is held
        // at both screen edges, keeping its width.
        inclineLeft = std::max(x - h.moveGrabOffset, 0);
        inclineRight = inclineLeft + h.moveWidth;
        if (inclineRight > tf_SCREEN_W) {
            inclineRight = tf_SCREEN_W;
            inclineLeft = inclineRight - h.moveWidth;
        }
    } else {
        h.moveHover = inclineLeft + 50 < x && x < inclineRight - 15 && y < floorY && y > floorY - SlopeHeight(x) + 10;
    }
}

bool InclineHandlesOnPress(int x) {
    InclineHandles& h = inclineHandles;
    if (h.rotateHover) h.rotateDrag = 1;
    if (h.lengthHover) h.lengthDrag = 1;
    if (h.moveHover) {
        h.moveDrag = 1;
        // Offset and width are taken at the press, so dragging moves the block without resizing
        // it.
        h.moveGrabOffset = x - inclineLeft;
        h.moveWidth = inclineRight - inclineLeft;
    }
    return h.rotateHover || h.lengthHover || h.moveHover;
}

void ReleaseInclineHandles() {
    InclineHandles& h = inclineHandles;
    h.rotateHover = h.rotateDrag = h.lengthHover = h.lengthDrag = h.moveHover = h.moveDrag = 0;
}

bool InclineHandleArrowsShown() {
    const InclineHandles& h = inclineHandles;
    return CurrentExperiment().incline && (h.rotateHover || h.rotateDrag || h.lengthHover || h.lengthDrag);
}

void DrawInclineHandles(HDC dc) {
    if (!InclineHandleArrowsShown()) return;
    const InclineHandles& h = inclineHandles;
    if (h.rotateHover || h.rotateDrag) {
        // Perpendicular to the slope.
        double dx = 20 * std::sin(inclineAngle), dy = 20 * std::cos(inclineAngle);
        DrawDoubleArrowHalf(mousePos.x, mousePos.y, dx, dy, dc);
        DrawDoubleArrowHalf(mousePos.x, mousePos.y, -dx, -dy, dc);
    } else {
        DrawDoubleArrowHalf(mousePos.x, mousePos.y, -20, 0, dc);
        DrawDoubleArrowHalf(mousePos.x, mousePos.y, 20, 0, dc);
    }
}
