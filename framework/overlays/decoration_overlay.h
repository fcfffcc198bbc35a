// tf_CFoliaDekor: decorations of a one-letter kind ('H' horizontal line, 'R' square,
// 'V' vertical line) at positions relative to the origin. Only 'H' lines are drawn, as
// engraved lines.
#pragma once
#include "core/platform/gdi.h"
#include "overlays/overlay.h"
#include "overlays/table.h"

struct tf_TFOLIA_DEKOR {
    char kind = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class tf_CFoliaDekor : public tf_CFolia, public tf_TFOLIA_TABULKA<tf_TFOLIA_DEKOR> {
public:
    HPEN white_pen = nullptr;  // light line of the engraved line
    HPEN grey_pen = nullptr;   // dark line of the engraved line
    HPEN dark_pen = nullptr;   // middle line of style 0

    tf_CFoliaDekor();
    ~tf_CFoliaDekor() override;
    tf_CFoliaDekor(const tf_CFoliaDekor&) = delete;
    tf_CFoliaDekor& operator=(const tf_CFoliaDekor&) = delete;

    // Stores the five values as given, any kind.
    void PRIDAJ(char kind, int x, int y, int width, int height);
    // 'H' (size, 0), 'R' (size, size), 'V' (0, size); other kinds add nothing.
    void PRIDAJ(char kind, int x, int y, int size);
    void RESET(int index, char kind, int x, int y, int width, int height);
    void RESET(int index, char kind, int x, int y, int size);
    // One line from x1 up to x2 at y: style 0 dark between two grey, style 1 engraved
    // (grey over white), any other nothing.
    void FD_H_ciara(HDC dc, int x1, int x2, int y, int style);

    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
};
