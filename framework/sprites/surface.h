// A sprite sheet: one bitmap loaded by name into an off-screen 16-bit surface, with a
// transparent colour for keyed drawing and a border colour that frames its phases.
#pragma once
#include "core/platform/direct_draw.h"
#include "sprites/phase.h"

inline constexpr int tf_SURFACE_LABEL_SIZE = 23;  // 22 characters and the terminating zero

class tf_CDas_Surface {
public:
    char* fileName = nullptr;               // owned, malloc: the name of the last load, to reload after a loss
    LPDIRECTDRAWSURFACE surface = nullptr;  // null before a load, after a failed one and after release
    int width = 0;
    int height = 0;
    WORD transparentColour = 0;  // raw pixel value left out by keyed draws; 0 = none
    WORD borderColour = 0;       // raw pixel value of the lines that frame the phases
    bool stretched = false;      // loaded at a given size
    char label[tf_SURFACE_LABEL_SIZE] = "noname";
    int coOwners = 0;  // icons and elements sharing the ownership besides the first (sheet_owners.h)

    tf_CDas_Surface();
    explicit tf_CDas_Surface(const char* label);
    virtual ~tf_CDas_Surface();
    tf_CDas_Surface(const tf_CDas_Surface&) = delete;
    tf_CDas_Surface& operator=(const tf_CDas_Surface&) = delete;

    // Loads the image at its own size (without dd: the framework context's DirectDraw object).
    void NAHRAJ_SURFACE(LPDIRECTDRAW dd, const char* name);
    void NAHRAJ_SURFACE(const char* name);
    // Loads the image scaled to width x height.
    void NAHRAJ_SURFACE_2_stretch(LPDIRECTDRAW dd, const char* name, int width, int height);
    void NAHRAJ_SURFACE_2_stretch(const char* name, int width, int height);
    // Brings back the surface memory and the image; E_FAIL without a surface.
    HRESULT RESTORE_SURFACE();
    // Releases the surface; name, size and colours stay.
    void RELEASE_SURFACE();

    // Transparent colour from pixel (x, y), also made the surface's source colour key.
    void TC_NASTAV(int x, int y);
    // Border colour from pixel (x, y).
    void BC_NASTAV(int x, int y);

    void ZOBRAZ(LPDIRECTDRAWSURFACE dst, int x, int y);
    void Zobraz_Rect(LPDIRECTDRAWSURFACE dst, int x, int y, RECT src);
    // The whole image centred on the screen.
    void Zobraz_Center(LPDIRECTDRAWSURFACE dst);
    // alpha: constant source opacity, 0 invisible .. 255 opaque.
    void ZOBRAZ_ALPHA(LPDIRECTDRAWSURFACE dst, int x, int y, DWORD alpha);
    // Scaled copies, without colour key: source rectangle into destination rectangle;
    // whole image into dstRect; srcRect onto the whole destination; whole onto whole.
    void Zobraz_Stretch_1(LPDIRECTDRAWSURFACE dst, RECT dstRect, RECT srcRect);
    void Zobraz_Stretch_2(LPDIRECTDRAWSURFACE dst, RECT dstRect);
    void Zobraz_Stretch_3(LPDIRECTDRAWSURFACE dst, RECT srcRect);
    void Zobraz_Stretch_4(LPDIRECTDRAWSURFACE dst);

    // The phase framed around pixel (x, y) in the current border colour.
    tf_TFAZA ZAMERAJ_FAZU(int x, int y);
    // The whole sheet inside a one-pixel frame: 1, 1, width - 1, height - 1, width, height.
    tf_TFAZA ZAMERAJ_FAZU_CS();
    // The phase with its top-left corner at (x, y); clip == 1 clips it to the screen.
    void ZOBRAZ_FAZU(LPDIRECTDRAWSURFACE dst, int x, int y, tf_TFAZA phase, int clip);
    // The same, mirrored left to right.
    void ZOBRAZ_FAZU_Z(LPDIRECTDRAWSURFACE dst, int x, int y, tf_TFAZA phase, int clip);
    // The phase at (x, y) clipped to the box (given left, right, top, bottom).
    void ZOBRAZ_FAZU_2(LPDIRECTDRAWSURFACE dst, int boxLeft, int boxRight, int boxTop, int boxBottom, int x,
                       int y, tf_TFAZA phase);
};
