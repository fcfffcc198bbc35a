// tf_CFoliaFaz: phases cut from one sheet, drawn at positions relative to the origin.
#pragma once
#include "overlays/overlay.h"
#include "overlays/table.h"
#include "sprites/phase.h"

class tf_CDas_Surface;

struct tf_TFOLIA_FAZA {
    tf_TFAZA phase;
    int x = 0;
    int y = 0;
};

class tf_CFoliaFaz : public tf_CFolia, public tf_TFOLIA_TABULKA<tf_TFOLIA_FAZA> {
public:
    tf_CDas_Surface* Sheet = nullptr;  // not owned; set before adding entries
    int AutoX = 0;  // position of the last entry added without one
    int AutoY = 0;

    tf_CFoliaFaz();

    // The phase measured on Sheet around sheet point (sx, sy), placed at (x, y).
    void PRIDAJ(int sx, int sy, int x, int y);
    // The same 20 pixels right of and below the previous automatic place.
    void PRIDAJ(int sx, int sy);

    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
};
