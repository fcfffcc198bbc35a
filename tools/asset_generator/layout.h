// Where every picture lies on the program's sheets. One table holds, for each phase, the
// point the program measures it at, the rectangle drawn for it and the colour framing it;
// the generator draws from it and the tests measure against it.
#pragma once
#include <cstdint>

namespace layout {

struct Rgb {
    uint8_t r, g, b;
};

// Sheet background and frame of most phases (pixel (0, 0)).
inline constexpr Rgb kBorder = {0, 255, 0};
// Frame of the small symbols that the program measures with the colour of its second sample.
inline constexpr Rgb kSecondBorder = {0, 0, 255};
// Left out when the program draws a phase.
inline constexpr Rgb kTransparent = {255, 0, 255};

// A colour as the 16-bit display holds it (5-6-5, low bits dropped), which is how the
// program compares frame and transparent pixels.
inline constexpr uint16_t Rgb565(Rgb c) {
    return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

enum Frame { FRAME_BORDER, FRAME_SECOND };

struct Rect {
    int left, top, width, height;  // the drawn pixels; the frame lies just outside
};

struct Phase {
    const char* sheet;  // the sheet's file name
    const char* art;    // the picture drawn into the rectangle
    int x, y;           // where the program measures it
    Rect rect;
    Frame frame;
};

struct Sheet {
    const char* file;
    int width, height;
    int transparentX, transparentY;  // the pixel the program takes its transparent colour from
    Rect keySwatch;                  // filled with the transparent colour (width 0: none)
    int secondBorderX, secondBorderY;  // pixel holding kSecondBorder, -1 when unused
};

extern const Sheet kSheets[];
extern const int kSheetCount;
extern const Phase kPhases[];
extern const int kPhaseCount;

const Sheet* FindSheet(const char* file);

}  // namespace layout
