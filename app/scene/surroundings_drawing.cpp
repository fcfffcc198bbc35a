/*
 * Draws what surrounds the body in each experiment: ground, planet, incline, vessel with liquid,
 * and a ceiling with a spring or a pendulum string. Ground, planet and ceiling use whatever pen
 * and brush are selected when they run, while the incline, vessel and spring select their own. All
 * positions come from globals of the physics headers.
 */
#include "scene/surroundings_drawing.h"

#include <cmath>

#include "core/platform/gdi.h"
#include "physics/body.h"
#include "physics/experiments.h"
#include "scene/scene_tools.h"
#include "scene/vector_drawing.h"

namespace {

constexpr int kVesselLift = 2;  // the vessel stands just above the ground's outline
constexpr int kCeilingHalfWidth = 200;

// A zigzag of springCoils strokes from the ceiling down to springEndY.
void DrawSpring(HDC dc) {
    // p is the drop of each stroke and q its sideways reach, so that each stroke is springSegment
    // long: springEndY 210 with 10 coils gives p = 20, and springSegment 25 then gives q = 15.
    const int p = (springEndY - 10) / springCoils;
    const int q = (int)std::sqrt((double)(springSegment * springSegment - p * p));
    int x = screenCentreX, y = springTopY + 3;
    MoveToEx(dc, x, y, nullptr);
    x -= q / 2;
    y += p / 2;
    LineTo(dc, x, y);
    for (int i = 0; i < (springCoils - 1) / 2; ++i) {
        x += q;
        y += p;
        LineTo(dc, x, y);
        x -= q;
        y += p;
        LineTo(dc, x, y);
    }
    // The closing half stroke brings x back to screenCentreX for either parity of springCoils.
    if (springCoils % 2 == 0) {
        x += q;
        y += p;
        LineTo(dc, x, y);
        x -= q / 2;
        y += p / 2;
    } else {
        x += q / 2;
        y += p / 2;
    }
    LineTo(dc, x, y);
}

void DrawCeiling(HDC dc, int bottom) {
    Rectangle(dc, screenCentreX - kCeilingHalfWidth, 0, screenCentreX + kCeilingHalfWidth, bottom);
}

}  // namespace

void DrawGround(HDC dc) { Rectangle(dc, 0, floorY, tf_SCREEN_W, tf_SCREEN_H); }

void DrawPlanet(HDC dc) {
    const int cx = screenCentreX, cy = screenCentreY;
    Ellipse(dc, cx - planetRadius, cy - planetRadius, cx + planetRadius, cy + planetRadius);
}

void DrawIncline(HDC dc) {
    SelectObject(dc, sceneTools.inclineBrush);
    SelectObject(dc, GetStockObject(darkLabels ? BLACK_PEN : WHITE_PEN));
    POINT triangle[3] = {
        {inclineLeft, floorY}, {inclineRight, floorY}, {inclineRight, floorY - SlopeHeight(inclineRight)}};
    Polygon(dc, triangle, 3);
}

void DrawVessel(HDC dc) {
    const int bottom = floorY - kVesselLift;
    const int surface = bottom - liquidLevel;
    SelectObject(dc, sceneTools.liquidBrush);
    SelectObject(dc, sceneTools.vesselPen);
    Rectangle(dc, vesselLeft, surface, vesselRight, bottom);
    // Only three walls are drawn, leaving the top open; the liquid was filled first, so the walls
    // lie over it.
    POINT vessel[4] = {{vesselLeft, bottom - vesselHeight},
                       {vesselLeft, bottom},
                       {vesselRight, bottom},
                       {vesselRight, bottom - vesselHeight}};
    Polyline(dc, vessel, 4);
    SelectObject(dc, sceneTools.liquidSurfacePen);
    // The 2-pixel inset makes the surface line stop short of the walls.
    DrawLine(dc, vesselLeft + 2, surface, vesselRight - 2, surface);
}

void DrawSpringAndCeiling(HDC dc) {
    DrawCeiling(dc, springTopY);
    SelectObject(dc, sceneTools.springPen);
    DrawSpring(dc);
}

void DrawPendulumAndCeiling(HDC dc) {
    DrawCeiling(dc, pivotY);
    DrawLine(dc, pivotX, pivotY, (int)body.x, (int)body.y);
}
