// How the program lays its captions over the buttons of the UI sheet: the button's two
// pictures and, for each caption picture, its sheet point and its offset on the button.
#pragma once
#include <vector>

// A picture laid over a button; the program adds (2, 1) to its offset while the button is
// pressed.
struct CaptionOverlay {
    int x, y;
    bool second;  // measured in the sheet's second border colour
    int dx, dy;
};
struct ButtonComposition {
    int buttonX, buttonY, pressedX, pressedY;  // the button's two pictures on the UI sheet
    std::vector<CaptionOverlay> overlays;      // the word first, then the symbol
};

extern const char* const kCaptionSheet;
extern const ButtonComposition kButtonCompositions[];
extern const int kButtonCompositionCount;
