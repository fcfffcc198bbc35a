// tf_CDAS: a sprite that shows one of the phases measured on a sheet, reacts to the mouse,
// can be dragged, hit-tested and scrolled across the screen. tf_CDS is its sibling with
// its own class id and the unchecked whole-sheet registration.
#pragma once
#include "core/array.h"
#include "core/platform/win_types.h"
#include "widgets/element.h"

class tf_CDas_Surface;

class tf_CDAS : public tf_CPol {
public:
    int speed_x = 0;
    bool visible = true;
    bool movable = true;
    int mirrored = 0;
    tf_CDas_Surface* surface = nullptr;  // somebody else's sheet unless owns_surface
    bool owns_surface = false;           // loaded here or taken over from an owner: ownership shared
    tf_CARRE phases{0, 0, 2};  // tf_TFAZA* records, freed by the element itself
    int phase = 0;             // negative hides the element
    WORD transparent_colour = 0;
    WORD border_colour = 0;    // 0: the sheet's own border colour
    int default_w = 100;       // size without sheet or phases
    int default_h = 100;

    tf_CDAS(int x = 200, int y = 250);
    tf_CDAS(const char* name, int x, int y);
    tf_CDAS(tf_CDDialog* parent, int rel_x, int rel_y);
    ~tf_CDAS() override;

    // Loads a bitmap into a sheet of the element's own.
    void NAHRAJ_SURFACE(IDirectDraw* dd, const char* file);
    void TC_NASTAV(int sx, int sy);
    void BC_NASTAV(int sx, int sy);
    void EVIDUJ(int sx, int sy);
    void EVIDUJ_CS();
    // Copies the other element's phases and takes its sheet, sharing the ownership when the
    // other element owns it.
    void EVID_PREBER(tf_CDAS* other);
    void NF();
    void SF(int n);

    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
    void ZOBRAZ_VOID(IDirectDrawSurface* target);
    bool INFORMUJ_SA(int x, int y, int event) override;
    int AktSIR();
    int AktVYS();
    virtual void AKTIVUJ();
    bool ZASAH(int px, int py);
    bool OSTRY_ZASAH(int px, int py);
    // Kept for callers that ask for a phase report; the element has nothing to report.
    void report_faz();
};

class tf_CDS : public tf_CDAS {
public:
    tf_CDS();
    // Registers the whole sheet as one phase; nothing without a sheet.
    void EVIDUJ_2();
};
