// Buttons, slider knob, check and radio marks, the close cross, the time-control buttons
// and the dialogs' title bar.
#include "art.h"
#include "palette.h"
#include "shapes.h"

using namespace palette;

namespace {

// state 0 normal, 1 under the pointer, 2 held
void Knob(Painter& p, int state) {
    // State 0 uses the plain face colours. State 1 uses pale blues, and state 2 uses full blues.
    const Rgb top = state == 0 ? kFaceTop : state == 1 ? Rgb{226, 236, 255} : kBlueLight;
    const Rgb bottom = state == 0 ? kFaceBottom : state == 1 ? Rgb{170, 196, 246} : kBlue;
    const Rgb edge = state == 0 ? kEdge : kBlueDark;
    FramedRoundRect(p, 0, 0, 9, 15, 2.6, edge, 1, top, bottom);
    // The grip lines are white on the blue held knob and shaded otherwise, so they stay visible on
    // either face.
    const Rgb grip = state == 2 ? kWhite : kShade;
    // Three grip lines, each 1 high, sit at y 5, 7 and 9 near the middle of the 15-high knob.
    for (double y : {5.0, 7.0, 9.0}) p.Rect(2.5, y, 6.5, y + 1, grip);
}

void TextButton(Painter& p, bool pressed) {
    if (pressed) {
        FramedRoundRect(p, 0, 0, 72, 24, 4, kEdge, 1, kSunkTop, kSunkBottom);
        p.Rect(3, 1, 69, 2, kShade);  // shadow under the top edge: the face lies lower
    } else {
        FramedRoundRect(p, 0, 0, 72, 24, 4, kEdge, 1, kFaceTop, kFaceBottom);
        // For the raised state, a white line under the top edge acts as a highlight, where the
        // pressed state shows a shadow.
        p.Rect(3, 1, 69, 2, kWhite);
    }
}

// Check box or radio button: off or on, with or without the pointer over it.
void Mark(Painter& p, bool radio, bool on, bool hover) {
    // The frame turns dark blue as soon as the mark is hovered or on. Only an idle off mark keeps
    // the grey edge.
    const Rgb edge = hover || on ? kBlueDark : kEdge;
    const Rgb top = on ? (hover ? kBlueLight : kBlue) : kWhite;
    // An off mark's lower colour turns pale blue under the pointer and stays light grey otherwise.
    const Rgb bottom = on ? (hover ? kBlue : kBlueDark) : (hover ? Rgb{214, 228, 255} : Rgb{226, 228, 234});
    if (radio) {
        if (on) {
            // An on radio keeps a light ring. The top and bottom colours go to a 6-wide dot in the
            // middle, from 3.5 to 9.5.
            FramedEllipse(p, 0, 0, 13, 13, edge, 1, hover ? Rgb{236, 242, 255} : kWhite, Rgb{214, 222, 240});
            p.EllipseGradient(3.5, 3.5, 9.5, 9.5, top, bottom);
        } else {
            FramedEllipse(p, 0, 0, 13, 13, edge, 1, top, bottom);
        }
    } else {
        FramedRoundRect(p, 0, 0, 13, 13, 2.5, edge, 1, top, bottom);
        // Only check boxes get a tick. An off check box is just the framed face.
        if (on) TickMark(p, 2.2, 2.5, 10.8, 10.8, 2, kWhite);
    }
}

// The small cross of every dialog's title bar; it sits on the title colour.
void Close(Painter& p, Rgb cross, bool pressed) {
    FramedRoundRect(p, 0, 0, 14, 14, 3, kBlueDark, 1, pressed ? kSunkTop : kFaceTop, pressed ? kSunkBottom : kFaceBottom);
    // Same 0.6 sink as the pressed face, applied to a 5.4-wide cross centred in the 14-px button.
    const double s = pressed ? 0.6 : 0;
    CrossMark(p, 4.3 + s, 4.3 + s, 9.7 + s, 9.7 + s, 2, cross);
}

// Four of these fill the time-control dialog edge to edge.
void TimeButton(Painter& p, bool pressed) {
    if (pressed) {
        // The pressed bevel is the reverse of the raised one. Dark edge and shade go on the top
        // and left; white goes on the right and bottom.
        p.RoundRectGradient(0, 0, 40, 21, 0, kSunkTop, kSunkBottom);
        p.Rect(0, 0, 40, 1, kEdge);
        p.Rect(0, 0, 1, 21, kEdge);
        p.Rect(1, 1, 40, 2, kShade);
        p.Rect(39, 1, 40, 21, kWhite);
        p.Rect(1, 20, 40, 21, kWhite);
    } else {
        // The raised face has white at the top and left and the edge colour at the right and
        // bottom. With no rounding, four of these can sit edge to edge.
        p.RoundRectGradient(0, 0, 40, 21, 0, kFaceTop, kFaceBottom);
        p.Rect(0, 0, 40, 1, kWhite);
        p.Rect(0, 0, 1, 21, kWhite);
        p.Rect(39, 0, 40, 21, kEdge);
        p.Rect(0, 20, 40, 21, kEdge);
    }
}

void DialogTitle(Painter& p) {
    // The band spans the painter's whole width, which layout sets to 500. The program then cuts it
    // to each dialog's width.
    p.RoundRectGradient(0, 0, p.width, 16, 0, kTitleTop, kTitleBottom);
    // A lighter line along the top row marks the title bar's upper edge.
    p.Rect(0, 0, p.width, 1, Rgb{156, 166, 244});
}

const Finish kOnDialog = OnMatte(kDialog);

}  // namespace

void AddWidgetArt(std::vector<Art>* arts) {
    arts->push_back({"knob", kOnDialog, [](Painter& p) { Knob(p, 0); }});
    arts->push_back({"knob_hover", kOnDialog, [](Painter& p) { Knob(p, 1); }});
    arts->push_back({"knob_held", kOnDialog, [](Painter& p) { Knob(p, 2); }});
    arts->push_back({"button", kOnDialog, [](Painter& p) { TextButton(p, false); }});
    arts->push_back({"button_pressed", kOnDialog, [](Painter& p) { TextButton(p, true); }});
    arts->push_back({"check_off", kOnDialog, [](Painter& p) { Mark(p, false, false, false); }});
    arts->push_back({"check_off_hover", kOnDialog, [](Painter& p) { Mark(p, false, false, true); }});
    arts->push_back({"check_on", kOnDialog, [](Painter& p) { Mark(p, false, true, false); }});
    arts->push_back({"check_on_hover", kOnDialog, [](Painter& p) { Mark(p, false, true, true); }});
    arts->push_back({"radio_off", kOnDialog, [](Painter& p) { Mark(p, true, false, false); }});
    arts->push_back({"radio_off_hover", kOnDialog, [](Painter& p) { Mark(p, true, false, true); }});
    arts->push_back({"radio_on", kOnDialog, [](Painter& p) { Mark(p, true, true, false); }});
    arts->push_back({"radio_on_hover", kOnDialog, [](Painter& p) { Mark(p, true, true, true); }});
    // This title colour differs from the one used on the design sheet's close buttons.
    const Finish onTitle = OnMatte(Rgb{84, 94, 200});
    arts->push_back({"close", onTitle, [](Painter& p) { Close(p, kInk, false); }});
    // Only the cross colour marks the state: ink when idle, green under the pointer, red when
    // pressed. Pressing also switches the face to the sunk gradient.
    arts->push_back({"close_hover", onTitle, [](Painter& p) { Close(p, kGreen, false); }});
    arts->push_back({"close_pressed", onTitle, [](Painter& p) { Close(p, kRed, true); }});
    arts->push_back({"time_button", kOnDialog, [](Painter& p) { TimeButton(p, false); }});
    arts->push_back({"time_button_pressed", kOnDialog, [](Painter& p) { TimeButton(p, true); }});
    arts->push_back({"dialog_title", kOnDialog, DialogTitle});
}
