// Drawing a record menu and following the mouse: the rows through the base menu, then
// the scroll bar over its tiled track.
#include "menus/record_menu.h"

void tf_CDUIR::ZOBRAZ() {
    if (Visible && TargetSurface) ZOBRAZR(TargetSurface);
}

void tf_CDUIR::ZOBRAZ(IDirectDrawSurface* surface) { ZOBRAZR(surface); }

void tf_CDUIR::ZOBRAZR(IDirectDrawSurface* surface) {
    if (!Visible || !surface) return;
    if (VOLR.count == 0 && PlaceholdersDisabled) return;
    if (RecordsDirty) RESET_GEOMETRIER();
    GeometryDirty = false;  // the base drawing keeps the rows as built
    tf_CDUI::ZOBRAZ(surface);
    if (!Scrolling) return;
    ZOBRAZ_DRAHU(surface);
    ScrollSlider.ZOBRAZ(surface);
    ScrollUpButton.ZOBRAZ(surface);
    ScrollDownButton.ZOBRAZ(surface);
}

// The track picture tiled down the scroll bar column, each tile overlapping the previous
// one by a pixel, the last one clipped to the rows' rectangle.
void tf_CDUIR::ZOBRAZ_DRAHU(IDirectDrawSurface* surface) {
    if (!TrackIcon.sheet || TrackIcon.phase.height < 2 || TrackIcon.phase.width < 1) return;
    const int step = TrackIcon.phase.height - 1;
    const int count = (InnerRect.bottom - InnerRect.top) / step;
    const int xs = InnerRect.right + d;
    int ty = InnerRect.top;
    for (int i = 0; i < count; i++, ty += step) TrackIcon.ZOBRAZ(surface, xs, ty);
    TrackIcon.ZOBRAZ_2(surface, InnerRect.left, FrameRect.right, InnerRect.top, InnerRect.bottom, xs, ty);
}

bool tf_CDUIR::INFORMUJ_SA(int px, int py, int event) {
    if (Scrolling) {
        if (!Visible || Locked) return false;
        ScrollSlider.INFORMUJ_SA(px, py, event);
        if (ScrollSlider.JE_DRZANY()) RecordsDirty = true;
        ScrollUpButton.INFORMUJ_SA(px, py, event);
        if (ScrollUpButton.STLACENE()) {
            ScrollSlider.SP(ScrollSlider.value - ScrollRange / 10);
            RecordsDirty = true;
        }
        ScrollDownButton.INFORMUJ_SA(px, py, event);
        if (ScrollDownButton.STLACENE()) {
            ScrollSlider.SP(ScrollSlider.value + ScrollRange / 10);
            RecordsDirty = true;
        }
    }
    return tf_CDUI::INFORMUJ_SA(px, py, event);
}
