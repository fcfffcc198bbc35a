// tf_CFoliaIcon: icons, each on its own sheet (not owned), drawn at positions relative to
// the origin.
#pragma once
#include "overlays/overlay.h"
#include "overlays/table.h"
#include "sprites/icon.h"

class tf_CDas_Surface;

struct tf_TFOLIA_IKONA {
    tf_CIcon icon;  // refers to its sheet, never owns it
    int x = 0;
    int y = 0;
};

class tf_CFoliaIcon : public tf_CFolia, public tf_TFOLIA_TABULKA<tf_TFOLIA_IKONA> {
public:
    int AutoX = 0;
    int AutoY = 0;

    // The picture of sheet measured around (sx, sy) (the whole sheet when either is 0).
    void PRIDAJ(tf_CDas_Surface* sheet, int sx, int sy, int x, int y);
    void PRIDAJ(tf_CDas_Surface* sheet, int sx, int sy);

    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
};
