/*
 * Paints one frame: background, surroundings, body and arrows, incline handles, title, "STOP"
 * while paused and, when on, the description bubbles. The boxes of the title and of "STOP" are
 * measured first and given to StartLabels, so the arrow labels placed during DrawBody keep off
 * text that is written only afterwards.
 */
#include "scene/scene.h"

#include <cstring>
#include <vector>

#include "core/platform/gdi.h"
#include "physics/body.h"
#include "physics/experiments.h"
#include "physics/run_flags.h"
#include "scene/bubbles.h"
#include "scene/incline_handles.h"
#include "scene/label_places.h"
#include "scene/scene_tools.h"
#include "scene/surroundings_drawing.h"
#include "scene/vector_drawing.h"

namespace {

constexpr int W = tf_SCREEN_W;
constexpr int H = tf_SCREEN_H;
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

}  // namespace

void DrawEnvironment(HDC dc) {
    SelectObject(dc, sceneTools.environmentPen);
    SelectObject(dc, sceneTools.environmentBrush);
    const Experiment& experiment = CurrentExperiment();
    if (experiment.ground) DrawGround(dc);
    if (experiment.drawSurroundings) experiment.drawSurroundings(dc);
}

void DrawTitle(HDC dc) {
    SelectObject(dc, sceneTools.titleFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, sceneTools.titleColour);
    const char* title = CurrentExperiment().title;
    TextOutA(dc, kTitleX, kTitleY, title, (int)std::strlen(title));
}

void DrawStopMark(HDC dc) {
    // This is the same condition DrawScene uses for the "STOP" box, so labels keep off the word
    // exactly when it is written.
    if (!paused) return;
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, sceneTools.stopColour);
    TextOutA(dc, kStopX, kStopY, kStop, (int)std::strlen(kStop));
}

void DrawScene(HDC dc) {
    RECT screen = {0, 0, W, H};
    FillRect(dc, &screen, sceneTools.backgroundBrush);
    // The title and "STOP" are written after the body: its labels keep off them.
    std::vector<RECT> texts = {TextBox(dc, sceneTools.titleFont, kTitleX, kTitleY, CurrentExperiment().title)};
    if (paused) texts.push_back(TextBox(dc, GetStockObject(SYSTEM_FONT), kStopX, kStopY, kStop));
    // This must come before DrawBody, because each force label is placed against these boxes and
    // the labels already written.
    StartLabels(texts);
    DrawEnvironment(dc);
    DrawBody(dc, body);
    DrawInclineHandles(dc);
    DrawTitle(dc);
    DrawStopMark(dc);
    if (descriptionsOn) DrawDescriptions(dc);
}
