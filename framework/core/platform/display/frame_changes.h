// The picture on screen and what each new frame changes in it, as bands of rows: a backend
// shows only those, and a frame like the one before costs nothing.
#pragma once
#include <cstdint>
#include <vector>

// Rows [y0, y1) of the picture changed, between columns [x0, x1).
struct ChangedBand {
    int x0, y0, x1, y1;
};

struct FrameChanges {
    int width = 0, height = 0;
    std::vector<uint16_t> shown;      // the picture on screen, packed rows
    std::vector<ChangedBand> bands;   // what the last Take changed, top to bottom
    bool hasFrame = false;            // false: the next Take is changed whole

    // Takes a frame of 5-6-5 pixels, `pitch` bytes a row, into `shown`, noting the bands.
    void Take(const uint16_t* pixels, int pitch, int width, int height);
    // The screen lost the picture: the next frame is changed whole.
    void Forget();
};
