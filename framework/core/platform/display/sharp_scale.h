// Scaling a 5-6-5 picture sharply onto a 32-bit (0x00RRGGBB) screen of any size: first up by
// the smallest whole factor at or above the needed scale with nearest-neighbour, then down to
// the screen with linear filtering, in one pass. Every edge between two picture pixels is at
// most one screen pixel wide, and only the part of the screen that a changed part of the
// picture reaches is computed again.
#pragma once
#include <cstdint>
#include <vector>

// One axis: screen pixel i shows picture pixel first[i], blended with first[i] + 1 by
// weight[i] / 256.
struct SharpAxis {
    std::vector<int> first;
    std::vector<uint16_t> weight;
    // The screen pixels that read picture pixel p: from lowest[p] to highest[p], inclusive.
    std::vector<int> lowest, highest;

    void Prepare(int pictureSize, int screenSize);
    // The screen pixels [*from, *to) that show anything of picture pixels [p0, p1).
    void Reach(int p0, int p1, int* from, int* to) const;
};

struct SharpScale {
    int pictureW = 0, pictureH = 0, screenW = 0, screenH = 0;
    SharpAxis columns, rows;
    std::vector<uint32_t> band[2];  // two picture rows scaled across, for the row blend

    void Prepare(int pictureW, int pictureH, int screenW, int screenH);
    // Writes screen rows [y0, y1) and columns [x0, x1) of the scaled picture to `screen`
    // (its pixel (0, 0) is the picture's top left corner on the screen).
    void Draw(const uint16_t* picture, int picturePitch, uint32_t* screen, int screenPitch, int x0, int y0, int x1,
              int y1);
};
