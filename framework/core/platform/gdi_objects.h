// Inside of the GDI handles, shared by the shape rasteriser (gdi.cpp), text (text.cpp),
// bitmaps and image loading. The framework draws only through the calls of gdi.h.
#pragma once
#include <string>
#include <vector>
#include "gdi.h"

struct IDirectDrawSurface;

enum GdiKind { GDI_PEN, GDI_BRUSH, GDI_FONT, GDI_BITMAP };

struct GdiObject {
    GdiKind kind;
    bool stock = false;  // stock objects ignore DeleteObject
    explicit GdiObject(GdiKind k) : kind(k) {}
    virtual ~GdiObject() {}
};

struct GdiPen : GdiObject {
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = 0;
    GdiPen() : GdiObject(GDI_PEN) {}
};

struct GdiBrush : GdiObject {
    bool hollow = false;
    COLORREF colour = 0;
    GdiBrush() : GdiObject(GDI_BRUSH) {}
};

struct FontFace;  // a loaded FreeType face at one size, owned by text.cpp

struct GdiFont : GdiObject {
    int height = 0;  // as asked: > 0 cell height, < 0 character height, 0 default
    int width = 0;   // average character width asked, 0 = the face's own
    int weight = FW_NORMAL;
    bool italic = false;
    std::string face;
    FontFace* resolved = nullptr;  // filled by text.cpp on first use
    GdiFont() : GdiObject(GDI_FONT) {}
    ~GdiFont() override;
};

// A device-independent bitmap: 32-bit 0x00RRGGBB pixels, top row first.
struct GdiBitmap : GdiObject {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    GdiDC* selectedInto = nullptr;
    GdiBitmap() : GdiObject(GDI_BITMAP) {}
};

// What a device context draws into: 16-bit 5-6-5 words (a surface) or 32-bit words
// (a bitmap selected into a memory context).
struct GdiTarget {
    uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes per row
    int bitsPerPixel = 16;
};

struct GdiDC {
    IDirectDrawSurface* surface = nullptr;  // set for a surface's context
    GdiBitmap* bitmap = nullptr;            // set for a memory context with a bitmap
    GdiBitmap* defaultBitmap = nullptr;     // the 1 x 1 bitmap a memory context starts with
    GdiPen* pen = nullptr;
    GdiBrush* brush = nullptr;
    GdiFont* font = nullptr;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    POINT position = {0, 0};

    // A new context has the stock black pen, white brush and system font selected and is
    // known to DeleteObject, which refuses objects still selected into a live context.
    GdiDC();
    ~GdiDC();
    GdiDC(const GdiDC&) = delete;
    GdiDC& operator=(const GdiDC&) = delete;
    GdiTarget Target() const;
};

// Pixel access on a target, clipped to it; colours are COLORREF values.
void Gdi_PutPixel(const GdiTarget& t, int x, int y, COLORREF colour);
COLORREF Gdi_GetPixel(const GdiTarget& t, int x, int y);
// Fills columns x0 .. x1-1 of row y, clipped.
void Gdi_FillSpan(const GdiTarget& t, int x0, int x1, int y, COLORREF colour);
// Blends colour over (x, y) with coverage 0..255 (anti-aliased text).
void Gdi_BlendPixel(const GdiTarget& t, int x, int y, COLORREF colour, int coverage);
// Blends colour over count pixels of row y from x on, pixel i with coverage[i]; clipped.
void Gdi_BlendSpan(const GdiTarget& t, int x, int y, COLORREF colour, const uint8_t* coverage, int count);
// The stock font every new context starts with.
GdiFont* Gdi_SystemFont();
// Whether the faces the system's layouts are measured for can be found and loaded;
// otherwise false with a message naming what to install.
bool Gdi_FontsReady(std::string* error);
