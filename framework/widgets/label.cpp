/*
 * Keeps its own heap copy of the label text, replaced in SetText and freed on destruction. It
 * draws the text with GDI through a device context taken from the DirectDraw surface and given
 * back after drawing.
 */
#include "widgets/label.h"
#include <cstdlib>
#include <cstring>
#include "core/drawing.h"

tf_CLabel::tf_CLabel(tf_CDDialog* parent_dialog, int rx, int ry, const char* t) : tf_CPol(parent_dialog, rx, ry) {
    class_id = tf_ID_CLabel;
    NASTAV_MENO("noname_label");
    SetText(t);
}

tf_CLabel::~tf_CLabel() { free(text); }

void tf_CLabel::SetText(const char* t) {
    char* copy = t ? strdup(t) : nullptr;  // before freeing: t may be our own text
    free(text);
    text = copy;
}

void tf_CLabel::ZOBRAZ(IDirectDrawSurface* target) {
    HDC dc;
    // A failed GetDC draws nothing and leaves nothing to release.
    if (!target || FAILED(target->GetDC(&dc))) return;
    ZOBRAZ(dc);
    target->ReleaseDC(dc);
}

void tf_CLabel::ZOBRAZ(HDC dc) {
    if (text) tf_glob_Text(dc, x, y, colour, text);
}
