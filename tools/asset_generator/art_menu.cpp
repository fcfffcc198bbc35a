// Pictures of the main menu items and dialog titles, and the tree of the Info dialog.
#include <cmath>

#include "art.h"
#include "palette.h"
#include "shapes.h"

using namespace palette;

namespace {

void Folder(Painter& p) {
    // Back panel with its tab, a sheet of paper, then the open front flap.
    p.RoundRect(0.5, 1.5, 8, 5, 1.2, kInk);
    // The ink shapes are drawn first and slightly larger. The yellow fills that follow are inset
    // by about 1, so the ink shows as the outline.
    p.RoundRect(0.5, 3, 16, 15.5, 1.5, kInk);
    p.RoundRect(1.5, 2.5, 7, 5, 0.8, kYellowDark);
    p.Rect(1.5, 4, 15, 14.5, kYellowDark);
    p.Rect(4, 5, 13, 12, kWhite);
    // The front flap comes after the paper, so it hides the sheet's lower part. Its edge is drawn
    // by the polygon's own ink outline.
    OutlinedPolygon(p, {{3.6, 8}, {17.3, 8}, {14.8, 15}, {1.2, 15}}, kYellow, kInk, 1);
    p.Line({4.4, 9.2}, {16, 9.2}, 0.8, kYellowLight);
}

void Sliders(Painter& p) {
    for (int i = 0; i < 2; i++) {
        // There are two tracks, at y 4.5 and 12. The upper knob sits at 11.5 and the lower one at
        // 5.5, so the two sliders show different settings.
        const double y = 4.5 + i * 7.5, knobX = i == 0 ? 11.5 : 5.5;
        p.RoundRect(0.5, y - 1.5, 17.5, y + 1.5, 1.5, kInk);
        p.Rect(1.5, y - 0.5, 16.5, y + 0.5, kShade);
        // Each knob is drawn after its track so it covers the track. It reaches 4.4 above and
        // below the track's centre line.
        FramedRoundRect(p, knobX - 2.8, y - 4.4, knobX + 2.8, y + 4.4, 1.6, kInk, 1, kBlueLight, kBlue);
    }
}

void Eye(Painter& p) {
    const double pi = 3.14159265358979;
    std::vector<Pt> lid = Arc(9, 14, 9.5, 12, pi * 0.17, pi * 0.83, 14);
    std::vector<Pt> lower = Arc(9, 2, 9.5, 12, pi * 1.17, pi * 1.83, 14);
    // The lower arc's points are appended after the lid's. The two curves form one closed polygon,
    // so the eye outline is a single shape.
    lid.insert(lid.end(), lower.begin(), lower.end());
    OutlinedPolygon(p, lid, kWhite, kInk, 1.3);
    FramedEllipse(p, 4.6, 3.6, 13.4, 12.4, kBlueDark, 0.8, kBlueLight, kBlue);
    p.Ellipse(7, 6, 11, 10, kInk);
    // A small white highlight is placed off-centre over the pupil.
    p.Ellipse(9.6, 5.6, 11.2, 7.2, kWhite);
}

// A round badge with one white letter.
void Badge(Painter& p, const char* letter, Rgb top, Rgb bottom) {
    FramedEllipse(p, 0, 0, 16, 16, kInk, 1, top, bottom);
    const FontSpec font = {"Liberation Serif", 14, FW_BOLD};
    // The letter is centred across the badge's width of 0 to 16. Its top is set at y 1.
    p.Text(letter, font, p.CentredX(letter, font, 0, 16), 1, kWhite);
}

void Door(Painter& p) {
    p.Rect(1, 0.5, 11.5, 16, kInk);
    p.Rect(2, 1.5, 10.5, 16, kShade);
    // The door swung open towards us, with its knob.
    OutlinedPolygon(p, {{2, 1.5}, {7.6, 3.2}, {7.6, 15.8}, {2, 16}}, kBrown, kBrownDark, 0.9);
    p.Ellipse(5.4, 8.4, 6.8, 9.8, kYellow);
    // Way out.
    Arrow(p, {9.6, 8.7}, {17.6, 8.7}, 2.6, 5.6, 3.8, kInk);
    // Same two-pass scheme as the other marks: a wider ink arrow first, then a slimmer green one
    // starting 0.2 further right and ending 1 short of the ink tip.
    Arrow(p, {9.8, 8.7}, {16.6, 8.7}, 1.2, 4.2, 2.4, kGreen);
}

void Tree(Painter& p) {
    p.Ellipse(9, 39, 37, 45, Rgb{150, 150, 150});  // shadow on the ground
    OutlinedPolygon(p, {{20.5, 25}, {25.5, 25}, {26.5, 42}, {19.5, 42}}, kBrown, kBrownDark, 1.2);
    const struct { double cx, cy, r; } blobs[] = {{14, 20, 9}, {32, 20, 9}, {23, 11, 10}, {23, 23, 10}, {16, 11, 6}, {30, 11, 6}};
    // Every blob is first drawn 1.2 larger in dark green, all before any fill. Overlapping fills
    // then hide the inner rings, and the outline stays only around the edge of the merged crown.
    for (const auto& b : blobs) p.Ellipse(b.cx - b.r - 1.2, b.cy - b.r - 1.2, b.cx + b.r + 1.2, b.cy + b.r + 1.2, kGreenDark);
    for (const auto& b : blobs)
        p.EllipseGradient(b.cx - b.r, b.cy - b.r, b.cx + b.r, b.cy + b.r, kGreenLight, kGreen);
    // Three pale ovals near the top of the crown serve as highlights.
    for (const auto& b : {Pt{19, 7}, Pt{12, 17}, Pt{28, 15}}) p.Ellipse(b.x - 2, b.y - 1.5, b.x + 2, b.y + 1.5, Rgb{170, 236, 170});
}

}  // namespace

void AddMenuArt(std::vector<Art>* arts) {
    arts->push_back({"menu_experiment", Silhouette(), Folder});
    arts->push_back({"menu_controls", Silhouette(), Sliders});
    arts->push_back({"menu_display", Silhouette(), Eye});
    arts->push_back({"menu_info", Silhouette(), [](Painter& p) { Badge(p, "i", kBlueLight, kBlueDark); }});
    arts->push_back({"menu_help", Silhouette(), [](Painter& p) { Badge(p, "?", kGreenLight, kGreenDark); }});
    arts->push_back({"menu_quit", Silhouette(), Door});
    arts->push_back({"tree", OnMatte(kDialog), Tree});
}
