// Drawing a menu: background, highlights of the items by state, icons, then texts.
#include "menus/menu.h"

#include "core/drawing.h"
#include "core/globals.h"
#include "sprites/icon.h"
#include "widgets/background_effects.h"

// Draws only when a target surface has been given; otherwise the caller must pass one.
void tf_CDUI::ZOBRAZ() {
    if (Visible && TargetSurface) ZOBRAZ(TargetSurface);
}

void tf_CDUI::ZOBRAZ(IDirectDrawSurface* surface) {
    if (!Visible || !surface) return;
    // An empty menu still draws its background while placeholders are on.
    if (Items.count == 0 && PlaceholdersDisabled) return;
    if (GeometryDirty) RESET_GEOMETRIE();
    // The net draws straight onto the surface, so it runs before GetDC; the brush and milky
    // backgrounds draw through the DC.
    if (BackgroundMode == tf_DUI_PODKLAD_SIET) tf_CDUI_podklad_efekt_A_biela_siet(surface, FrameRect, true);
    HDC dc = nullptr;
    // When the DC cannot be had, nothing is drawn: no highlights, icons or texts.
    if (FAILED(surface->GetDC(&dc))) return;
    if (BackgroundMode == tf_DUI_PODKLAD_STETEC)
        FillRect(dc, &FrameRect, BackgroundBrush);
    else if (BackgroundMode == tf_DUI_PODKLAD_MLIECNY)
        tf_CDUI_podklad_efekt_B_mliecny(dc, FrameRect);
    const int rows = Riadky();
    bool icons = false, texts = false;
    for (int i = 0; i < rows; i++) {
        const tf_TVOLBA* item = static_cast<tf_TVOLBA*>(Items.items[i]);
        icons |= item->Icon != nullptr;
        texts |= item->Text != nullptr;
        ZOBRAZ_ZVYRAZNENIE(dc, *item);
    }
    // The DC is released before the icon pass, which draws onto the surface, and the text pass
    // takes a DC of its own.
    surface->ReleaseDC(dc);
    if (icons) ZOBRAZ_IKONY(surface, rows);
    if (texts) ZOBRAZ_TEXTY(surface, rows);
}

void tf_CDUI::ZOBRAZ_ZVYRAZNENIE(HDC dc, const tf_TVOLBA& item) {
    if (item.State == tf_VOLBA_NORMALNA) {
        // A normal item gets only an outline, drawn with the null brush so that its inside stays
        // as it is.
        if (ShowOutlines < 1) return;
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        SelectObject(dc, OutlinePen);
        Rectangle(dc, item.Rect.left, item.Rect.top, item.Rect.right, item.Rect.bottom);
        return;
    }
    HBRUSH brush = item.State == tf_VOLBA_NAD        ? HoverBrush
                   : item.State == tf_VOLBA_STLACENA ? PressedBrush
                   : item.State == tf_VOLBA_OTVORENA ? OpenBrush
                                                      : nullptr;
    // A state outside 1 to 3 has no brush and is not highlighted.
    if (!brush) return;
    RECT h = item.Rect;
    // The shift is applied before the inflation: with Rect {10, 10, 50, 30}, ShiftX 2 and InflateX
    // 1, the highlight spans 11 to 53.
    if (ShiftOn == 1) {
        h.left += ShiftX, h.right += ShiftX;
        h.top += ShiftY, h.bottom += ShiftY;
    }
    h.left -= InflateX, h.right += InflateX;
    h.top -= InflateY, h.bottom += InflateY;
    // Rounded takes the place of HighlightStyle: a filled round rectangle with no pen and no 3D
    // frame.
    if (Rounded) {
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, brush);
        RoundRect(dc, h.left, h.top, h.right, h.bottom, RoundWidth, RoundHeight);
        return;
    }
    if (HighlightStyle & tf_DUI_ZVYRAZNI_VYPLN) FillRect(dc, &h, brush);
    // An open item is filled only; hovered is drawn raised (1) and pressed sunken (2).
    if ((HighlightStyle & tf_DUI_ZVYRAZNI_3D) && item.State != tf_VOLBA_OTVORENA)
        tf_glob_Level_efekt_pero(dc, &h, item.State == tf_VOLBA_NAD ? 1 : 2, ShadowPen);
}

void tf_CDUI::ZOBRAZ_IKONY(IDirectDrawSurface* surface, int rows) {
    for (int i = 0; i < rows; i++) {
        const tf_TVOLBA* item = static_cast<tf_TVOLBA*>(Items.items[i]);
        if (!item->Icon) continue;
        const RECT& r = item->Rect;
        // The icon is clipped to the part of the item that lies on the screen: {-5, 10, 900, 40}
        // becomes {0, 10, tf_SCREEN_W - 1, 40} when 900 lies past the right edge.
        const int left = r.left > 0 ? r.left : 0, top = r.top > 0 ? r.top : 0;
        const int right = r.right < tf_SCREEN_W - 1 ? r.right : tf_SCREEN_W - 1;
        const int bottom = r.bottom < tf_SCREEN_H - 1 ? r.bottom : tf_SCREEN_H - 1;
        // A cut row places its icon by the whole row, so that the cut shows only a part.
        const RECT& p = item->Cut == tf_VOLBA_CELA ? item->Rect : item->FullRect;
        const POINT at = tf_DUI_Kod_Ikona(IconMode, p, IconPadding, item->Icon->phase.width, item->Icon->phase.height);
        item->Icon->ZOBRAZ_2(surface, left, right, top, bottom, at.x, at.y);
    }
}

void tf_CDUI::ZOBRAZ_TEXTY(IDirectDrawSurface* surface, int rows) {
    HDC dc = nullptr;
    if (FAILED(surface->GetDC(&dc))) return;
    SelectObject(dc, Font);
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < rows; i++) {
        const tf_TVOLBA* item = static_cast<tf_TVOLBA*>(Items.items[i]);
        if (!item->Text) continue;
        // The rectangle and DrawText format come from TextMode, the item and the padding.
        tf_TDUI_TEXT t = tf_DUI_Kod_Text(TextMode, *item, TextPadding);
        DrawTextA(dc, item->Text, -1, &t.rect, t.format);
    }
    surface->ReleaseDC(dc);
}
