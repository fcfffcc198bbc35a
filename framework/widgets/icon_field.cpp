/*
 * Builds an icon element in one of three ways: from a file loaded through the global tf_lpDD, from
 * an existing icon passed to EVIDUJ_PREBER, or at an absolute place from a sheet and phase. Each
 * constructor sets the class id and default name, and drawing puts the icon at the element's
 * absolute x, y.
 */
#include "widgets/icon_field.h"
#include "core/globals.h"

tf_CPolIcon::tf_CPolIcon(tf_CDDialog* parent_dialog, int rx, int ry, const char* file)
    : tf_CPol(parent_dialog, rx, ry), tf_CIcon(tf_lpDD, file) {
    class_id = tf_ID_CPolIcon;
    NASTAV_MENO("noname_policon");
}

tf_CPolIcon::tf_CPolIcon(tf_CDDialog* parent_dialog, int rx, int ry, tf_CIcon* icon) : tf_CPol(parent_dialog, rx, ry) {
    class_id = tf_ID_CPolIcon;
    NASTAV_MENO("noname_policon");
    if (icon) EVIDUJ_PREBER(icon);
}

tf_CPolIcon::tf_CPolIcon(int nx, int ny, tf_CDas_Surface* s, tf_TFAZA f) : tf_CIcon(s, f) {
    class_id = tf_ID_CPolIcon;
    NASTAV_MENO("noname_policon");
    x = nx;
    y = ny;
}

void tf_CPolIcon::ZOBRAZ(IDirectDrawSurface* target) {
    if (target) ZOBRAZ_2(target, x, y);
}
