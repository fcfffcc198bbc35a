// Shared set-up of the sprite tests: a private working folder (for the log and fixture
// files), a DirectDraw object with an 800 x 600 destination as the back buffer, BMP images
// built in memory, and pixel access.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/platform/direct_draw.h"
#include "sprites/phase.h"

typedef std::function<COLORREF(int x, int y)> PixelFunction;

// An uncompressed 24-bit bottom-up BMP file.
std::vector<uint8_t> MakeBmp24(int width, int height, const PixelFunction& pixel);
// A BMP file of `bits` <= 8 with the given colour table (B, G, R, reserved per entry) and
// colours-used field; every pixel index 0.
std::vector<uint8_t> MakeIndexedBmp(int width, int height, int bits, const std::vector<uint32_t>& table,
                                    uint32_t coloursUsed);
// Registers bytes as the bitmap resource `name` (kept alive for the process).
void RegisterBitmap(const char* name, const std::vector<uint8_t>& bytes);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The raw pixel at (x, y) of a surface; 0xDEAD when it cannot be read.
WORD PixelAt(LPDIRECTDRAWSURFACE surface, int x, int y);
// Fills the whole surface with one raw value.
void Fill(LPDIRECTDRAWSURFACE surface, WORD value);
LPDIRECTDRAWSURFACE NewSurface(LPDIRECTDRAW dd, int width, int height);
inline WORD Raw(COLORREF c) {
    return Rgb565FromColorref(c);
}

// Expects every field of the phase.
void ExpectPhase(const tf_TFAZA& p, int left, int top, int right, int bottom, int width, int height);

// Lines of tf_LOG.txt that contain `text`.
int LogLinesWith(const std::string& text);
// Entries of tf_LOG.txt that carry the tag of `unit` ("unit(line) : ", whatever the line) and
// then exactly `text`.
int LogEntriesOf(const std::string& unit, const std::string& text);
// Writes the surface as BMP into $VEXA_SHOTS (when set) for looking at.
void Shot(LPDIRECTDRAWSURFACE surface, const char* name);

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    LPDIRECTDRAW dd = nullptr;
    LPDIRECTDRAWSURFACE back = nullptr;  // 800 x 600, the framework context's back buffer
    static constexpr WORD kBackground = 0x0841;  // a dark grey no fixture uses

private:
    std::string folder;
    std::string previous;
};
