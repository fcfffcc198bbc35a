// tf_CDDialog_EFEKT: the drawn look of a dialog (background effect, title bar with caption,
// four-tone 3D border, optional picture) that can also be hovered and dragged by itself.
#pragma once
#include "core/platform/gdi.h"
#include "widgets/element.h"

class tf_CIcon;

// background_style values
inline constexpr int tf_EFEKT_ZIADNY = 0;
inline constexpr int tf_EFEKT_SIET = 1;     // white net
inline constexpr int tf_EFEKT_SEDY = 2;     // fill_brush
inline constexpr int tf_EFEKT_MLIECNY = 3;  // milky

inline constexpr int tf_EFEKT_TITLE_SIZE = 41;

class tf_CDDialog_EFEKT : public tf_CPol {
public:
    int width = 300;
    int height = 200;
    int title_height = 16;  // also the drag zone
    int background_style = tf_EFEKT_SIET;
    bool visible = true;
    bool locked = false;        // ignores the mouse
    bool drag_by_title = true;  // a press holds the frame only in the title bar
    char title[tf_EFEKT_TITLE_SIZE] = "";
    // The program may put a brush of its own here; the frame deletes only the one it made.
    HBRUSH fill_brush = nullptr;
    HBRUSH title_brush = nullptr;
    HPEN white_pen = nullptr;
    HPEN light_pen = nullptr;
    HPEN mid_pen = nullptr;
    HPEN dark_pen = nullptr;
    tf_CIcon* background_icon = nullptr;  // not owned

    tf_CDDialog_EFEKT();
    tf_CDDialog_EFEKT(int x, int y, int width, int height, const char* title);
    ~tf_CDDialog_EFEKT() override;
    tf_CDDialog_EFEKT(const tf_CDDialog_EFEKT&) = delete;
    tf_CDDialog_EFEKT& operator=(const tf_CDDialog_EFEKT&) = delete;

    // Every field back to its default and a fresh set of GDI objects (the previous ones
    // are released).
    void Vytvor_Inic();
    void Center();
    void CHOD_NA_CENTER(int cx, int cy);
    // Copies text into `title`, keeping the first characters that fit.
    void NASTAV_TITULOK(const char* text);

    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
    bool INFORMUJ_SA(int x, int y, int event) override;
    bool Test_mys_v_rect(int px, int py);

private:
    HBRUSH own_fill_brush = nullptr;  // the fill brush Vytvor_Inic made
    void UVOLNI_GDI();
};
