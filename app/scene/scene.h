// The physics scene, drawn with GDI into the back buffer's device context every frame.
#pragma once
#include "core/platform/win_types.h"

// The whole scene: background, surroundings, body and arrows, incline handles, title,
// "STOP" and, when on, the description bubbles.
void DrawScene(HDC dc);
void DrawEnvironment(HDC dc);
void DrawTitle(HDC dc);
void DrawStopMark(HDC dc);
