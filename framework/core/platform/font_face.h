// Inside of the text calls: font files found with fontconfig, faces loaded with FreeType
// at one size each, and their rendered glyphs. Everything is cached for the life of the
// process, so drawing a line of text costs only the blending of its pixels.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct GdiFont;
struct FT_FaceRec_;

// One rendered character: 8-bit coverage, placed relative to the pen on the baseline.
struct FontGlyph {
    bool loaded = false;
    int left = 0;         // first column, relative to the pen
    int top = 0;          // first row, relative to the baseline (negative is above it)
    int width = 0;
    int height = 0;
    int32_t advance = 0;  // in 1/64 pixel
    std::vector<uint8_t> coverage;  // width * height values, 0 = empty, 255 = full
};

// A font file as fontconfig found it.
struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
};

// One face at one size and horizontal stretch.
struct FontFace {
    FT_FaceRec_* ft = nullptr;
    std::string family;
    int64_t key[4] = {0, 0, 0, 0};  // file, size, stretch and cell height it was made for
    int ascent = 0;
    int descent = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;

    ~FontFace();
    // The glyph of one character; a character the face lacks gives its empty-box glyph.
    const FontGlyph& Glyph(uint32_t character);

  private:
    std::vector<FontGlyph> latin_;  // the characters below U+0250, looked up directly
    std::unordered_map<uint32_t, FontGlyph> others_;
    void Render(uint32_t character, FontGlyph* glyph);
};

// Finds the file for a family name, bold or not, italic or not; false when fontconfig
// has no scalable face at all. Answers are remembered: fontconfig is asked once per name.
bool Font_Match(const std::string& family, bool bold, bool italic, FontFile* out);
// The face the font stands for, made on first use; null when no face can be loaded.
FontFace* Font_Face(GdiFont* font);
