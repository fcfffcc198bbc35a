// tf_CFoliaText: texts at positions relative to the overlay origin; the first in
// FirstColour (a dialog's title, as a rule), every further one in OtherColour.
#pragma once
#include <memory>
#include <string>
#include "core/platform/win_types.h"
#include "overlays/overlay.h"

struct tf_TFOLIA_TEXT {
    std::string text;
    int x = 0;
    int y = 0;
};

class tf_CFoliaText : public tf_CFolia {
public:
    std::unique_ptr<tf_TFOLIA_TEXT[]> entries;
    int count = 0;
    int capacity = 0;
    COLORREF FirstColour = 0xFFFFFF;
    COLORREF OtherColour = 0;

    tf_CFoliaText();

    // A new, empty table of `capacity` entries (the old entries are dropped).
    void ALOKUJ(int capacity);
    // Appends a copy of text at (x, y) when the table has room; null adds nothing.
    void PRIDAJ(const char* text, int x, int y);
    void RESET(int index, int x, int y);

    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
};
