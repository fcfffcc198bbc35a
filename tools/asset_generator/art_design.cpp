// The library's own design sheet: close button, text-input dialog icon, OK and cancel icons.
#include "art.h"
#include "palette.h"
#include "shapes.h"

using namespace palette;

namespace {

void CloseButton(Painter& p, bool pressed) {
    // When pressed, the face gradient changes from the raised face colours to the sunk ones. The
    // ink frame stays the same.
    FramedRoundRect(p, 0, 0, 16, 14, 3, kBlueDark, 1, pressed ? kSunkTop : kFaceTop, pressed ? kSunkBottom : kFaceBottom);
    // When pressed, the cross moves 0.6 right and down, so it seems to sink with the face. For
    // example, (5,4)-(11,10) becomes (5.6,4.6)-(11.6,10.6).
    const double s = pressed ? 0.6 : 0;
    CrossMark(p, 5 + s, 4 + s, 11 + s, 10 + s, 2, pressed ? kRed : kInk);
}

void OkIcon(Painter& p) {
    // The same tick is drawn twice: first a wide dark stroke, then a narrower green one on top.
    // This leaves about 0.85 of dark on each side. Swapping the order would bury the green.
    TickMark(p, 1.5, 0.5, 14.5, 13.5, 3.8, kGreenDark);
    TickMark(p, 1.5, 0.5, 14.5, 13.5, 2.1, kGreen);
}

void CancelIcon(Painter& p) {
    // Same two-pass scheme as the tick: a wide dark-red cross first, then the bright red one over
    // it.
    CrossMark(p, 3.5, 2.5, 12.5, 11.5, 3.6, kRedDark);
    CrossMark(p, 3.5, 2.5, 12.5, 11.5, 2, kRed);
}

// A small window with a text field and a pencil: "type something here".
void InputDialog(Painter& p) {
    FramedRoundRect(p, 1, 3, 43, 37, 3, kInk, 1.2, kFaceTop, kFaceBottom);
    p.RoundRectGradient(2.2, 4.2, 41.8, 11, 2, kTitleTop, kTitleBottom);
    // The title band's rounded gradient ends at y 11. This rect squares off its lower corners from
    // y 9 down, so the band meets the face with a straight edge.
    p.Rect(2.2, 9, 41.8, 11, kTitleBottom);
    FramedRoundRect(p, 6, 17, 38, 27, 1.5, kEdge, 1, kWhite, kWhite);
    // Three ink blocks 2.6 wide and 4 apart stand for typed characters. The caret comes after
    // them.
    for (double x : {9.0, 13.0, 17.0}) p.Rect(x, 20, x + 2.6, 24, kInk);
    p.Rect(22, 19, 23, 25, kBlue);  // caret
    // Pencil lying across the corner.
    OutlinedPolygon(p, {{30, 36}, {44, 22}, {47, 25}, {33, 39}}, kYellow, kBrownDark, 1);
    OutlinedPolygon(p, {{30, 36}, {33, 39}, {28.5, 40}}, Rgb{240, 214, 170}, kBrownDark, 1);
    p.Polygon({{44, 22}, {45.4, 20.6}, {48.4, 23.6}, {47, 25}}, kRedLight);
}

}  // namespace

void AddDesignArt(std::vector<Art>* arts) {
    // Close buttons and icons each get a Finish built from the colour they are meant to sit on: a
    // title-bar blue and a button grey.
    const Finish onTitle = OnMatte(Rgb{100, 100, 200});
    const Finish onButton = OnMatte(Rgb{192, 192, 192});
    arts->push_back({"design_close", onTitle, [](Painter& p) { CloseButton(p, false); }});
    arts->push_back({"design_close_pressed", onTitle, [](Painter& p) { CloseButton(p, true); }});
    arts->push_back({"design_ok", onButton, OkIcon});
    arts->push_back({"design_cancel", onButton, CancelIcon});
    arts->push_back({"design_dialog", OnMatte(kDialog), InputDialog});
}
