// GDI text: fonts, measuring, and drawing UTF-8 text with anti-aliased glyphs into a
// context's surface or bitmap.
#include <algorithm>
#include <cstring>
#include "font_face.h"
#include "gdi_objects.h"
#include "saturate.h"
#include "utf8.h"

namespace {

// A character of a text as drawn.
struct TextChar {
    uint32_t code = 0;
    bool underlined = false;  // marked by a '&' prefix
};

// Reads the next character at *pos. With prefixes, "&x" is an underlined x, "&&" a
// plain '&' and a '&' at the very end nothing. False at the end of the text.
bool NextChar(const char* text, size_t length, size_t* pos, bool prefixes, TextChar* out) {
    if (*pos >= length) return false;
    out->code = Utf8Next(text, length, pos);
    out->underlined = false;
    if (prefixes && out->code == '&') {
        if (*pos >= length) return false;
        out->code = Utf8Next(text, length, pos);
        out->underlined = out->code != '&';
    }
    return true;
}

bool IsControl(uint32_t c) { return c < 0x20 || c == 0x7F; }

// Control characters take no room and draw nothing.
int32_t Advance(FontFace* face, uint32_t c) { return IsControl(c) ? 0 : face->Glyph(c).advance; }

// Widths in 1/64 pixel are summed in 64 bits: no text is long enough to overflow them.
int64_t Pixels(int64_t advance64) { return (advance64 + 32) >> 6; }

// Where a line or glyph is drawn. Positions are worked out in 64 bits from rectangles that
// may span the whole int range; past this far out every target is missed alike, and the
// glyph offsets added to a clamped position cannot overflow.
constexpr int64_t kFarOut = int64_t(1) << 28;
int Placed(int64_t position) { return static_cast<int>(std::clamp(position, -kFarOut, kFarOut)); }

size_t TextLength(const char* text, int count) {
    return count < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(count));
}

FontFace* FaceOf(HDC dc) { return Font_Face(dc->font ? dc->font : Gdi_SystemFont()); }

int64_t RunWidth(FontFace* face, const char* text, size_t length, bool prefixes) {
    int64_t width = 0;
    TextChar c;
    for (size_t pos = 0; NextChar(text, length, &pos, prefixes, &c);) width += Advance(face, c.code);
    return width;
}

// Where drawing may touch: the target, narrowed by a rectangle when one clips.
struct Clip {
    int left, top, right, bottom;
    bool Empty() const { return left >= right || top >= bottom; }
};

Clip TargetClip(const GdiTarget& t, const RECT* rect) {
    Clip c = {0, 0, t.width, t.height};
    if (rect) {
        c.left = std::max<int>(c.left, rect->left);
        c.top = std::max<int>(c.top, rect->top);
        c.right = std::min<int>(c.right, rect->right);
        c.bottom = std::min<int>(c.bottom, rect->bottom);
    }
    return c;
}

void FillBox(const GdiTarget& t, const Clip& clip, int left, int top, int right, int bottom, COLORREF colour) {
    left = std::max(left, clip.left);
    right = std::min(right, clip.right);
    for (int y = std::max(top, clip.top); y < std::min(bottom, clip.bottom); ++y) Gdi_FillSpan(t, left, right, y, colour);
}

void DrawGlyph(const GdiTarget& t, const Clip& clip, const FontGlyph& g, int x, int baseline, COLORREF colour) {
    const int x0 = x + g.left, y0 = baseline + g.top;
    const int colFrom = std::max(0, clip.left - x0), colTo = std::min(g.width, clip.right - x0);
    const int rowFrom = std::max(0, clip.top - y0), rowTo = std::min(g.height, clip.bottom - y0);
    if (colFrom >= colTo) return;
    for (int row = rowFrom; row < rowTo; ++row) {
        const uint8_t* coverage = g.coverage.data() + static_cast<size_t>(row) * g.width;
        Gdi_BlendSpan(t, x0 + colFrom, y0 + row, colour, coverage + colFrom, colTo - colFrom);
    }
}

// Draws one line whose cell starts at (x, top), both Placed; in opaque mode its cell is
// filled first.
void DrawRun(HDC dc, const GdiTarget& t, const Clip& clip, FontFace* face, int x, int top, const char* text,
             size_t length, bool prefixes) {
    if (dc->bkMode == OPAQUE)
        FillBox(t, clip, x, top, Placed(x + Pixels(RunWidth(face, text, length, prefixes))),
                top + face->ascent + face->descent, dc->bkColour);
    const int baseline = top + face->ascent;
    int64_t pen = 0;
    TextChar c;
    for (size_t pos = 0; NextChar(text, length, &pos, prefixes, &c);) {
        if (IsControl(c.code)) continue;
        const FontGlyph& g = face->Glyph(c.code);
        const int gx = Placed(x + Pixels(pen));
        DrawGlyph(t, clip, g, gx, baseline, dc->textColour);
        if (c.underlined)
            FillBox(t, clip, gx, baseline + 1, Placed(x + Pixels(pen + g.advance)), baseline + 2, dc->textColour);
        pen += g.advance;
    }
}

// One line of a formatted text: bytes [start, end) and its width; the next line starts at next.
struct Line {
    size_t start = 0, end = 0, next = 0;
    int64_t width = 0;
};

// Cuts the line that starts at `start`: at a line feed unless single-line, and with word
// breaks before the word that would cross maxWidth. A word wider than maxWidth stays whole.
Line NextLine(FontFace* face, const char* text, size_t length, size_t start, bool singleLine, bool wordBreak,
              bool prefixes, int64_t maxWidth) {
    Line line;
    line.start = start;
    bool haveBreak = false, inSpaces = false;
    size_t breakEnd = 0, breakNext = 0;
    int64_t breakWidth = 0, width = 0;
    TextChar c;
    size_t pos = start;
    for (size_t at = pos; NextChar(text, length, &pos, prefixes, &c); at = pos) {
        if (c.code == '\n' && !singleLine) {
            line.end = at;
            line.next = pos;
            line.width = width;
            return line;
        }
        const int32_t advance = Advance(face, c.code);
        if (c.code == ' ') {
            if (!inSpaces) {
                breakEnd = at;
                breakWidth = width;
            }
            inSpaces = haveBreak = true;
            breakNext = pos;
        } else {
            inSpaces = false;
            if (wordBreak && haveBreak && width + advance > maxWidth) {
                line.end = breakEnd;
                line.next = breakNext;
                line.width = breakWidth;
                return line;
            }
        }
        width += advance;
    }
    line.end = line.next = length;
    line.width = width;
    return line;
}

}  // namespace

GdiFont::~GdiFont() {
    // The face stays in the cache: fonts of the same size share it, and a font made
    // again later finds its glyphs already rendered.
    resolved = nullptr;
}

GdiFont* Gdi_SystemFont() {
    // A bold sans of a 16-pixel line and about 7 pixels per character.
    static GdiFont* font = [] {
        GdiFont* f = new GdiFont;
        f->stock = true;
        f->height = -14;
        f->weight = FW_BOLD;
        f->face = "Arial";
        return f;
    }();
    return font;
}

HFONT CreateFontA(int height, int width, int, int, int weight, DWORD italic, DWORD, DWORD, DWORD, DWORD, DWORD,
                  DWORD, DWORD, LPCSTR face) {
    GdiFont* font = new GdiFont;
    font->height = height;
    font->width = std::max(0, width);
    font->weight = weight > 0 ? weight : FW_NORMAL;
    font->italic = italic != 0;
    font->face = face ? face : "";
    return font;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
    if (!dc || !text) return FALSE;
    FontFace* face = FaceOf(dc);
    if (!face) return FALSE;
    const GdiTarget t = dc->Target();
    if (!t.bits) return FALSE;
    DrawRun(dc, t, TargetClip(t, nullptr), face, Placed(x), Placed(y), text, TextLength(text, count), false);
    return TRUE;
}

int DrawTextA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format) {
    if (!dc || !text || !rect) return 0;
    FontFace* face = FaceOf(dc);
    if (!face) return 0;
    const size_t length = TextLength(text, count);
    const bool measureOnly = format & DT_CALCRECT;
    const bool singleLine = format & DT_SINGLELINE;
    const bool wordBreak = (format & DT_WORDBREAK) && !singleLine;
    const bool prefixes = !(format & DT_NOPREFIX);
    const int lineHeight = face->ascent + face->descent;
    // The rectangle in 64 bits: its width and centre can exceed an int.
    const int64_t left = rect->left, top = rect->top, right = rect->right, bottom = rect->bottom;
    const int64_t maxWidth = (right - left) * 64;

    GdiTarget t;
    if (!measureOnly) t = dc->Target();
    const bool draw = t.bits != nullptr;
    const Clip clip = draw ? TargetClip(t, (format & DT_NOCLIP) ? nullptr : rect) : Clip{0, 0, 0, 0};

    int64_t firstTop = top;
    if (singleLine && (format & DT_BOTTOM))
        firstTop = bottom - lineHeight;
    else if (singleLine && (format & DT_VCENTER))
        firstTop = top + (bottom - top - lineHeight) / 2;

    int64_t height = 0, widest = 0;
    for (size_t pos = 0; pos < length;) {
        const Line line = NextLine(face, text, length, pos, singleLine, wordBreak, prefixes, maxWidth);
        const int64_t width = Pixels(line.width);
        widest = std::max(widest, width);
        if (draw && !clip.Empty()) {
            int64_t x = left;
            if (format & DT_RIGHT)
                x = right - width;
            else if (format & DT_CENTER)
                x = left + (right - left - width) / 2;
            DrawRun(dc, t, clip, face, Placed(x), Placed(firstTop + height), text + line.start,
                    line.end - line.start, prefixes);
        }
        height += lineHeight;
        pos = line.next;
    }
    if (measureOnly) {
        rect->right = SaturatedInt(left + widest);
        rect->bottom = SaturatedInt(top + height);
    }
    return SaturatedInt(height);
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size) {
    if (!dc || !text || !size) return FALSE;
    FontFace* face = FaceOf(dc);
    if (!face) return FALSE;
    size->cx = SaturatedInt(Pixels(RunWidth(face, text, TextLength(text, count), false)));
    size->cy = face->ascent + face->descent;
    return TRUE;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
    if (!dc || !metrics) return FALSE;
    FontFace* face = FaceOf(dc);
    if (!face) return FALSE;
    metrics->tmHeight = face->ascent + face->descent;
    metrics->tmAscent = face->ascent;
    metrics->tmDescent = face->descent;
    metrics->tmAveCharWidth = face->aveCharWidth;
    metrics->tmMaxCharWidth = face->maxCharWidth;
    return TRUE;
}
