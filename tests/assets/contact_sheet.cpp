// A developer tool: draws every phase the program measures, enlarged, and the buttons with
// their captions idle and pressed, on one picture for people to look at (transparent
// pixels show as a light checkerboard). Usage: contact_sheet [FILE], by default
// contact_sheet.bmp in the current folder.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "button_captions.h"
#include "core/platform/script.h"
#include "loaded_sheet.h"

namespace {

constexpr int kCanvasWidth = 1280;
constexpr int kGap = 8;

struct Canvas {
    int width, height;
    std::vector<uint16_t> pixels;
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0x4208) {}
    void Put(int x, int y, uint16_t v) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = v;
    }
};

// Copies the measured phase at `scale` with its top-left corner at (x, y); keyed, its
// transparent pixels leave the canvas alone, as the program's blits do.
void DrawPhase(Canvas* canvas, tf_CDas_Surface& sheet, const tf_TFAZA& phase, int x, int y, int scale,
               bool keyed = false) {
    const uint16_t transparent = Rgb565(layout::kTransparent);
    for (int sy = phase.top; sy < phase.bottom; sy++) {
        for (int sx = phase.left; sx < phase.right; sx++) {
            uint16_t v = SheetPixel(sheet, sx, sy);
            if (keyed && v == transparent) continue;
            for (int j = 0; j < scale; j++) {
                for (int i = 0; i < scale; i++) {
                    const int cx = x + (sx - phase.left) * scale + i, cy = y + (sy - phase.top) * scale + j;
                    const uint16_t shown = v != transparent ? v : (((cx / 6) + (cy / 6)) % 2 ? 0xB5B6 : 0x9CD3);
                    canvas->Put(cx, cy, shown);
                }
            }
        }
    }
}

// Every measured phase, a row per sheet; the y below the last row.
bool DrawPhases(Canvas* canvas, int* bottom) {
    int x = kGap, y = kGap, rowHeight = 0;
    const char* lastSheet = "";
    for (int i = 0; i < kProgramMeasureCount; i++) {
        const ProgramMeasure& m = kProgramMeasures[i];
        std::unique_ptr<tf_CDas_Surface> sheet = LoadSheet(m.sheet);
        if (!sheet->surface) {
            std::fprintf(stderr, "contact_sheet: cannot load %s\n", m.sheet);
            return false;
        }
        const tf_TFAZA phase = MeasurePhase(*sheet, m.sheet, m.x, m.y, m.secondBorder);
        const int w = phase.right - phase.left, h = phase.bottom - phase.top;
        const int scale = std::max(1, std::min(3, (kCanvasWidth - 2 * kGap) / std::max(w, 1)));
        const bool newSheet = std::strcmp(lastSheet, m.sheet) != 0;
        if (newSheet || x + w * scale > kCanvasWidth - kGap) {
            x = kGap;
            y += rowHeight + (newSheet && i > 0 ? 3 * kGap : kGap);
            rowHeight = 0;
        }
        lastSheet = m.sheet;
        DrawPhase(canvas, *sheet, phase, x, y, scale);
        x += w * scale + kGap;
        rowHeight = std::max(rowHeight, h * scale);
    }
    *bottom = y + rowHeight;
    return true;
}

// The buttons with their captions, idle and pressed, as the program lays them out, from y.
bool DrawButtons(Canvas* canvas, int y, int* bottom) {
    std::unique_ptr<tf_CDas_Surface> ui = LoadSheet(kCaptionSheet);
    if (!ui->surface) {
        std::fprintf(stderr, "contact_sheet: cannot load %s\n", kCaptionSheet);
        return false;
    }
    int x = kGap, rowHeight = 0;
    for (int held = 0; held < 2; held++) {
        for (int i = 0; i < kButtonCompositionCount; i++) {
            const ButtonComposition& c = kButtonCompositions[i];
            const tf_TFAZA button = MeasurePhase(*ui, kCaptionSheet, held ? c.pressedX : c.buttonX,
                                                 held ? c.pressedY : c.buttonY, false);
            const int w = (button.right - button.left) * 3;
            if (x + w > kCanvasWidth - kGap) {
                x = kGap;
                y += rowHeight + kGap;
            }
            DrawPhase(canvas, *ui, button, x, y, 3);
            for (const CaptionOverlay& o : c.overlays)
                DrawPhase(canvas, *ui, MeasurePhase(*ui, kCaptionSheet, o.x, o.y, o.second),
                          x + (o.dx + 2 * held) * 3, y + (o.dy + held) * 3, 3, true);
            x += w + kGap;
            rowHeight = (button.bottom - button.top) * 3;
        }
    }
    *bottom = y + rowHeight;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "contact_sheet.bmp";
    Canvas canvas(kCanvasWidth, 1400);
    int phasesBottom = 0, bottom = 0;
    if (!DrawPhases(&canvas, &phasesBottom) || !DrawButtons(&canvas, phasesBottom + 3 * kGap, &bottom)) return 1;
    if (bottom + kGap > canvas.height) {
        std::fprintf(stderr, "contact_sheet: %d rows do not fit the %d of the picture\n", bottom + kGap,
                     canvas.height);
        return 1;
    }
    if (!Platform_WriteBmp565(path, canvas.pixels.data(), canvas.width * 2, canvas.width, bottom + kGap)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", path);
        return 1;
    }
    std::printf("contact_sheet: wrote %s\n", path);
    return 0;
}
