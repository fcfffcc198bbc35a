// tf_CFoliaText: texts at positions relative to the overlay origin; the first in
// FirstColour (a dialog's title, as a rule), every further one in OtherColour.
#pragma once
#include <string>
#include "core/platform/win_types.h"
#include "overlays/overlay.h"
#include "overlays/table.h"

struct tf_TFOLIA_TEXT {
    std::string text;
    int x = 0;
    int y = 0;
};

class tf_CFoliaText : public tf_CFolia, public tf_TFOLIA_TABULKA<tf_TFOLIA_TEXT> {
public:
    COLORREF FirstColour = 0xFFFFFF;
    COLORREF OtherColour = 0;

    tf_CFoliaText();

    // Appends a copy of text at (x, y) when the table has room; null adds nothing.
    void PRIDAJ(const char* text, int x, int y);

    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
};
