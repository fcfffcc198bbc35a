// Words and symbols that the program lays over its buttons.
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <string>

#include "art.h"
#include "core/platform/utf8.h"
#include "palette.h"
#include "shapes.h"

using namespace palette;

namespace {

constexpr const char* kCaptionFace = "Liberation Sans";

// The word centred across the picture with its baseline on the given row, at most
// `maxWidth` wide (0: the picture's width). A word a pixel or two too wide has its letters
// drawn a little closer together; a wider one is set smaller. Accents may rise above the cell.
void Word(Painter& p, const char* utf8, int cell, int baseline, int maxWidth = 0) {
    // A maxWidth of 0 means the picture's full width.
    if (maxWidth == 0) maxWidth = p.width;
    FontSpec font = {kCaptionFace, cell, FW_BOLD};
    while (font.height > 8 && p.TextWidth(utf8, font) > maxWidth + 2) font.height--;
    // Any shrink is reported on stderr with the size reached.
    if (font.height != cell) std::fprintf(stderr, "asset_generator: \"%s\" shrunk to %d px\n", utf8, font.height);
    // width is the natural width clamped to maxWidth; it differs from natural only when the word
    // is squeezed.
    const int natural = p.TextWidth(utf8, font), width = std::min(natural, maxWidth);
    // The word is centred on the chosen width, and its top is found by subtracting the font's
    // ascent from the baseline.
    const int left = (p.width - width) / 2, top = baseline - p.Ascent(font);
    const int letters = Utf8Length(utf8);
    for (int i = 0; i < letters; i++) {
        // Letters are split by UTF-8 character, so a multi-byte letter such as Š is drawn whole.
        const size_t start = Utf8Prefix(utf8, i), end = Utf8Prefix(utf8, i + 1);
        const std::string before(utf8, start), letter(utf8 + start, end - start);
        // Each letter starts at its natural offset scaled by (width − 1) / (natural − 1), so the
        // first stays at left. With natural 30 and width 28, an offset of 15 becomes lround(15 ×
        // 27 / 29) = 14. The guard avoids dividing by zero for words at most 1 pixel wide.
        const int x = left + (natural > 1 ? static_cast<int>(std::lround(1.0 * p.TextWidth(before.c_str(), font) *
                                                                          (width - 1) / (natural - 1)))
                                          : 0);
        p.Text(letter.c_str(), font, x, top, kInk);
    }
}

void Bubble(Painter& p) {
    // The ink shapes go down first and the yellow ones, inset by one unit, on top, which leaves an
    // ink outline.
    p.RoundRect(0, 1.5, 9, 9.5, 2.5, kInk);
    p.Polygon({{2, 8}, {2, 12}, {5.5, 8}}, kInk);
    p.RoundRect(1, 2.5, 8, 8.5, 1.6, kYellowLight);
    p.Polygon({{3, 8}, {3, 10.4}, {5, 8}}, kYellowLight);
    p.Rect(2.5, 4.5, 6.5, 5.3, kInk);
    p.Rect(2.5, 6.2, 5.5, 7, kInk);
}

void StopSquare(Painter& p) { FramedRoundRect(p, 0.5, 2, 8.5, 10, 1.2, kRedDark, 1, kRedLight, kRed); }

void StartTriangle(Painter& p) { OutlinedPolygon(p, {{1.2, 1.6}, {8.2, 6}, {1.2, 10.4}}, kGreen, kGreenDark, 1); }

void StepBars(Painter& p) {
    FramedRoundRect(p, 0.5, 2, 3.8, 10, 0.8, kBlueDark, 1, kBlueLight, kBlue);
    FramedRoundRect(p, 5.2, 2, 8.5, 10, 0.8, kBlueDark, 1, kBlueLight, kBlue);
}

void OkTick(Painter& p) {
    // A wide dark stroke under a narrower light one of the same shape gives the mark a dark
    // outline; the cross and the arrows are drawn the same way.
    TickMark(p, 0.5, 0.5, 16.5, 15.5, 4.2, kGreenDark);
    TickMark(p, 0.5, 0.5, 16.5, 15.5, 2.4, kGreen);
}

void CancelCross(Painter& p) {
    CrossMark(p, 2.5, 2.5, 12.5, 12.5, 4, kRedDark);
    CrossMark(p, 2.5, 2.5, 12.5, 12.5, 2.2, kRed);
}

// Two arrows chasing each other round a circle.
void ResetArrows(Painter& p) {
    const double cx = 8.5, cy = 8.5, r = 5.6, pi = 3.14159265358979;
    for (int half = 0; half < 2; half++) {
        // Each half is an arc from a0 to a1, short of half a turn, and the second half is rotated
        // by pi, so a gap separates the two arcs at each end.
        const double a0 = half * pi + 0.35, a1 = a0 + pi - 0.95;
        p.Polyline(Arc(cx, cy, r, r, a0, a1, 16), 2.6, kBlueDark);
        p.Polyline(Arc(cx, cy, r, r, a0, a1, 16), 1.4, kBlue);
        // Head at the arc's end, pointing along the turn (counter-clockwise).
        const Pt end = {cx + r * std::cos(a1), cy - r * std::sin(a1)};
        // In screen coordinates the counter-clockwise tangent at a1 is (−sin a1, −cos a1), and
        // along is its angle.
        const double along = std::atan2(-std::cos(a1), -std::sin(a1));
        // The heads are pushed forward along the tangent past the arc's end, the light one by less
        // than the dark one.
        ArrowHead(p, {end.x + 2.6 * std::cos(along), end.y + 2.6 * std::sin(along)}, along, 5, 3.4, kBlueDark);
        ArrowHead(p, {end.x + 1.9 * std::cos(along), end.y + 1.9 * std::sin(along)}, along, 3.6, 2.1, kBlue);
    }
}

}  // namespace

void AddCaptionArt(std::vector<Art>* arts) {
    // Every caption and symbol is finished on the button face colour with a threshold of 0.25.
    const Finish onButton = OnMatte(kFace, 0.25f);
    arts->push_back({"caption_ok", onButton, [](Painter& p) { Word(p, "OK", 12, 11); }});
    arts->push_back({"caption_cancel", onButton, [](Painter& p) { Word(p, "Zrušiť", 12, 11); }});
    arts->push_back({"caption_reset", onButton, [](Painter& p) { Word(p, "Reset", 12, 11); }});
    arts->push_back({"caption_yes", onButton, [](Painter& p) { Word(p, "Áno", 12, 11); }});
    arts->push_back({"caption_no", onButton, [](Painter& p) { Word(p, "Nie", 12, 11); }});
    // "Popis" is held to 23 pixels wide instead of the picture's width.
    arts->push_back({"word_describe", onButton, [](Painter& p) { Word(p, "Popis", 10, 10, 23); }});
    arts->push_back({"word_stop", onButton, [](Painter& p) { Word(p, "Stop", 10, 10); }});
    arts->push_back({"word_start", onButton, [](Painter& p) { Word(p, "Štart", 10, 12); }});
    arts->push_back({"word_step", onButton, [](Painter& p) { Word(p, "Krok", 10, 10); }});
    arts->push_back({"symbol_bubble", onButton, Bubble});
    arts->push_back({"symbol_stop", onButton, StopSquare});
    arts->push_back({"symbol_start", onButton, StartTriangle});
    arts->push_back({"symbol_step", onButton, StepBars});
    arts->push_back({"symbol_ok", onButton, OkTick});
    arts->push_back({"symbol_cancel", onButton, CancelCross});
    arts->push_back({"symbol_reset", onButton, ResetArrows});
}
