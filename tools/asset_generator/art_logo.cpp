// The maker's logo of the Info dialog and the program's window icon.
#include "art.h"
#include "palette.h"
#include "shapes.h"

using namespace palette;

namespace {

// A body with the arrows of the forces on it: what the program is about.
void ForcesEmblem(Painter& p, double l, double t, double size) {
    // k scales a 56-unit design grid to the requested size. At size 56, k is 1 and grid
    // coordinates equal offsets from (l, t).
    const double k = size / 56;
    auto at = [&](double x, double y) { return Pt{l + x * k, t + y * k}; };
    FramedRoundRect(p, l, t, l + size, t + size, 11 * k, kBlueDark, 1.5, kBlueLight, kBlue);
    const Pt c = at(25, 31);
    // All three arrows start at the body's centre c, and the body is drawn last. The box
    // (19,25)-(31,37) is centred on (25,31) and hides the arrow tails.
    Arrow(p, c, at(49, 8), 4 * k, 10 * k, 5.5 * k, kYellowLight);
    Arrow(p, c, at(25, 53), 4 * k, 9 * k, 5.5 * k, kWhite);
    Arrow(p, c, at(3, 31), 4 * k, 9 * k, 5.5 * k, kWhite);
    const Pt a = at(19, 25), b = at(31, 37);
    FramedRoundRect(p, a.x, a.y, b.x, b.y, 2 * k, kInk, 1.4, Rgb{110, 230, 130}, kBodyFill);
}

void Logo(Painter& p) {
    ForcesEmblem(p, 2, 3, 56);
    const FontSpec word = {"Liberation Sans", 36, FW_BOLD};
    p.Text("tavrinok", word, 66, 4, kInk);
    const FontSpec tagline = {"Liberation Sans", 15, FW_BOLD};
    p.Text("2D Framework", tagline, 68, 40, kBlueDark);
    // The underline runs from x 68 across the measured width of the word minus 2, so it follows
    // the font's real width. It sits between the word and the tagline.
    p.Rect(68, 38, 68 + p.TextWidth("tavrinok", word) - 2, 39.5, kBlue);
}

void AppIcon(Painter& p) {
    p.RoundRectGradient(0, 0, 48, 48, 0, kSkyTop, kSkyBottom);
    p.Rect(0, 36, 48, 48, kGround);
    p.Rect(0, 36, 48, 37.5, kGroundEdge);
    FramedRoundRect(p, 13, 20, 31, 36, 1.2, kBodyEdge, 1.6, Rgb{110, 230, 130}, kBodyFill);
    Arrow(p, {22, 28}, {42, 8}, 3, 9, 5.5, kRed);
    Arrow(p, {22, 28}, {22, 46}, 3, 8, 5, Rgb{0, 0, 160});
    // An ink dot at the shared start point (22,28) covers the joint where the two arrows begin.
    p.Ellipse(20, 26, 24, 30, kInk);
}

}  // namespace

void AddLogoArt(std::vector<Art>* arts) {
    arts->push_back({"logo", OnMatte(kDialog), Logo});
    arts->push_back({"app_icon", OnMatte(kDialog), AppIcon});
}
