// A phase: one frame of a sprite sheet, framed on the sheet by one-pixel border lines.
#pragma once
#include <cstdint>

// right and bottom are the exclusive edges of the picture; width and height are the
// distances between the enclosing border lines (the drawn size plus one), so that
// right = left + width - 1 and bottom = top + height - 1. Copied by value everywhere.
struct tf_TFAZA {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t width = 100;
    int32_t height = 100;

    tf_TFAZA() {}
    tf_TFAZA(int32_t x, int32_t y, int32_t w, int32_t h)
        : left(x), top(y), right(x + w - 1), bottom(y + h - 1), width(w), height(h) {}
};
