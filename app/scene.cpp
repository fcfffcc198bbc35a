/*
 * Paints one whole frame of the scene from the shared experiment geometry: background, the current
 * experiment's surroundings, the body, the incline's handle arrows, title, STOP mark and, when
 * switched on, the description bubbles. DrawScene fixes the order. The boxes of the title and STOP
 * are given to StartLabels before the body draws, so its force labels avoid them even though that
 * text is painted later. Each helper selects its own pens and brushes, except Ground, which uses
 * whatever DrawEnvironment selected.
 */
#include "scene.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "body.h"
#include "bubbles.h"
#include "core/platform/gdi.h"
#include "experiments.h"
#include "incline_handles.h"
#include "label_places.h"
#include "run_flags.h"
#include "scene_tools.h"
#include "vector_drawing.h"

namespace {

constexpr int W = tf_SCREEN_W;
constexpr int H = tf_SCREEN_H;
constexpr int kVesselLift = 2;  // the vessel stands just above the ground's outline
constexpr int kTitleX = 70, kTitleY = H - 40;
constexpr int kStopX = 3, kStopY = 30;
constexpr const char* kStop = "STOP";

// Where `text` written at (x, y) in `font` lies; the dc keeps the font it had.
RECT TextBox(HDC dc, HGDIOBJ font, int x, int y, const char* text) {
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, (int)std::strlen(text), &size);
    SelectObject(dc, previous);
    return {x, y, x + size.cx, y + size.cy};
}

void Ground(HDC dc) { Rectangle(dc, 0, floorY, W, H); }

// Its own brush, and a black pen on light backgrounds or a white one on dark, matching the labels.
void Incline(HDC dc) {
    SelectObject(dc, sceneTools.inclineBrush);
    SelectObject(dc, GetStockObject(darkLabels ? BLACK_PEN : WHITE_PEN));
    // Right triangle: foot at inclineLeft, right angle at inclineRight on the ground line, top
    // SlopeHeight(inclineRight) above it.
    POINT triangle[3] = {
        {inclineLeft, floorY}, {inclineRight, floorY}, {inclineRight, floorY - SlopeHeight(inclineRight)}};
    Polygon(dc, triangle, 3);
}

void Vessel(HDC dc) {
    const int bottom = floorY - kVesselLift;
    // liquidLevel includes the rise set by LiquidForces, so the drawn surface rises as the body
    // sinks in.
    const int surface = bottom - liquidLevel;
    SelectObject(dc, sceneTools.liquidBrush);
    SelectObject(dc, sceneTools.vesselPen);
    // The liquid is filled first, so the vessel's three walls and open top are drawn over its
    // edges.
    Rectangle(dc, vesselLeft, surface, vesselRight, bottom);
    POINT vessel[4] = {{vesselLeft, bottom - vesselHeight},
                       {vesselLeft, bottom},
                       {vesselRight, bottom},
                       {vesselRight, bottom - vesselHeight}};
    Polyline(dc, vessel, 4);
    SelectObject(dc, sceneTools.liquidSurfacePen);
    // Inset 2 pixels so the surface line leaves the walls uncovered.
    DrawLine(dc, vesselLeft + 2, surface, vesselRight - 2, surface);
}

// A zigzag of springCoils strokes from the ceiling down to springEndY.
void DrawSpring(HDC dc) {
    // Each full stroke moves q across and p down, so its length is springSegment. At rest,
    // springEndY = 170 gives p = 13 and q = 68.
    const int p = (springEndY - 10) / springCoils;
    const int q = (int)std::sqrt((double)(springSegment * springSegment - p * p));
    int x = screenCentreX, y = springTopY + 3;
    MoveToEx(dc, x, y, nullptr);
    x -= q / 2;
    y += p / 2;
    LineTo(dc, x, y);
    // (springCoils − 1)/2 pairs of full strokes. An even count adds one more, and both cases end
    // with a half stroke back to screenCentreX, balancing the first half stroke.
    for (int i = 0; i < (springCoils - 1) / 2; ++i) {
        x += q;
        y += p;
        LineTo(dc, x, y);
        x -= q;
        y += p;
        LineTo(dc, x, y);
    }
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

}  // namespace

void DrawEnvironment(HDC dc) {
    SelectObject(dc, sceneTools.environmentPen);
    SelectObject(dc, sceneTools.environmentBrush);
    const int cx = screenCentreX, cy = screenCentreY;
    // The ground comes first, so the incline or vessel lies over it.
    if (GroundExperiment()) Ground(dc);
    switch (experimentIndex) {
        case EXPERIMENT_PLANET:
            Ellipse(dc, cx - planetRadius, cy - planetRadius, cx + planetRadius, cy + planetRadius);
            break;
        case EXPERIMENT_INCLINE:
        case EXPERIMENT_INCLINE_CART:
            Incline(dc);
            break;
        case EXPERIMENT_LIQUID:
            Vessel(dc);
            break;
        case EXPERIMENT_SPRING:
            Rectangle(dc, cx - 200, 0, cx + 200, springTopY);
            SelectObject(dc, sceneTools.springPen);
            DrawSpring(dc);
            break;
        case EXPERIMENT_PENDULUM:
            Rectangle(dc, cx - 200, 0, cx + 200, pivotY);
            // The string runs from the pivot to the body's centre; the body, drawn after, covers
            // its end.
            DrawLine(dc, pivotX, pivotY, (int)body.x, (int)body.y);
            break;
        default:
            break;
    }
}

void DrawTitle(HDC dc) {
    SelectObject(dc, sceneTools.titleFont);
    SetBkMode(dc, TRANSPARENT);
    // COLORREF is 0x00BBGGRR, so this is blue; the STOP mark's 0x0000FF is red.
    SetTextColor(dc, 0xFF0000);
    TextOutA(dc, kTitleX, kTitleY, titleLine, (int)std::strlen(titleLine));
}

void DrawStopMark(HDC dc) {
    // STOP is written only while paused, as DrawScene reserves its box only then.
    if (!paused) return;
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0x0000FF);
    TextOutA(dc, kStopX, kStopY, kStop, (int)std::strlen(kStop));
}

void DrawScene(HDC dc) {
    RECT screen = {0, 0, W, H};
    FillRect(dc, &screen, sceneTools.backgroundBrush);
    // The title and "STOP" are written after the body: its labels keep off them.
    std::vector<RECT> texts = {TextBox(dc, sceneTools.titleFont, kTitleX, kTitleY, titleLine)};
    // Kept in step with DrawStopMark, which writes STOP only while paused.
    if (paused) texts.push_back(TextBox(dc, GetStockObject(SYSTEM_FONT), kStopX, kStopY, kStop));
    StartLabels(texts);
    DrawEnvironment(dc);
    body.Draw(dc);
    DrawInclineHandles(dc);
    DrawTitle(dc);
    DrawStopMark(dc);
    // Last, so the bubbles cover everything else.
    if (descriptionsOn) DrawDescriptions(dc);
}
