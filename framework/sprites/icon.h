// One picture: a sheet (its own or somebody else's) and one phase of it. An icon without a
// usable picture draws a placeholder box.
#pragma once
#include "core/platform/direct_draw.h"
#include "sprites/phase.h"
#include "sprites/surface.h"

class tf_CIcon {
public:
    tf_CDas_Surface* sheet = nullptr;
    bool ownsSheet = false;  // the icon loaded the sheet or took it over from an owner: it shares its ownership
    tf_TFAZA phase;
    bool valid = true;  // false after a failed construction: such an icon draws nothing

    tf_CIcon();
    // Loads its own sheet from a bitmap file; phase = the whole sheet.
    tf_CIcon(LPDIRECTDRAW dd, const char* name);
    explicit tf_CIcon(const char* name);
    // Refers to sheet. Phase measured at (x, y) when both are non-zero, the whole sheet when
    // either is 0, left as it is when either is -1.
    tf_CIcon(tf_CDas_Surface* sheet, int x, int y);
    explicit tf_CIcon(tf_CDas_Surface* sheet);
    tf_CIcon(tf_CDas_Surface* sheet, tf_TFAZA phase);
    virtual ~tf_CIcon();
    tf_CIcon(const tf_CIcon&) = delete;
    tf_CIcon& operator=(const tf_CIcon&) = delete;

    // Phase = the one measured at (x, y), or the whole sheet; nothing without a sheet.
    void EVIDUJ(int x, int y);
    void EVIDUJ_CS();
    // Takes the other icon's sheet and phase; the sheet is shared with its owners when the
    // other icon owns it, and only referred to otherwise.
    void EVIDUJ_PREBER(const tf_CIcon* other);
    void EVID_PREBER(const tf_CIcon* other);

    // The phase at (x, y) clipped to the screen, or the placeholder.
    void ZOBRAZ(LPDIRECTDRAWSURFACE dst, int x, int y);
    // The phase at (x, y) clipped to the box, or the placeholder.
    void ZOBRAZ_2(LPDIRECTDRAWSURFACE dst, int boxLeft, int boxRight, int boxTop, int boxBottom, int x, int y);
    // Clipped to 1, screen width - 1, 1, screen height - 1; draws whenever there is a sheet.
    void ZOBRAZ_2(LPDIRECTDRAWSURFACE dst, int x, int y);
    // Anchored at (x, y): mode 1 left edge, 2 right edge, other centred; vertically centred.
    void ZOBRAZ_3_centr(LPDIRECTDRAWSURFACE dst, int boxLeft, int boxRight, int boxTop, int boxBottom, int x,
                        int y, int mode);
};
