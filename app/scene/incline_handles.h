// Reshaping the incline with the left button: rotating it by its slope, stretching it by
// its back wall and moving it by its block.
#pragma once
#include "core/platform/win_types.h"

struct InclineHandles {
    BYTE rotateHover, rotateDrag;
    BYTE lengthHover, lengthDrag;
    BYTE moveHover, moveDrag;
    int32_t moveGrabOffset;
    int32_t moveWidth;
};
extern InclineHandles inclineHandles;

// Pointer moved to (x, y) while the body is not held: drags or hovers the handles.
void InclineHandlesOnMove(int x, int y);
// Left press at x: a hovered handle starts its drag; whether one did.
bool InclineHandlesOnPress(int x);
void ReleaseInclineHandles();
// The pointer is replaced by a handle's double arrow.
bool InclineHandleArrowsShown();
// The double arrow at the pointer while a rotating or stretching handle is active.
void DrawInclineHandles(HDC dc);
