/*
 * Keeps copies of texts and draws them all through one GDI context of the target surface,
 * transparent and in the system font.
 */
#include "overlays/text_overlay.h"
#include "core/class_ids.h"
#include "core/platform/gdi.h"

tf_CFoliaText::tf_CFoliaText() { class_id = tf_ID_CFoliaText; }

void tf_CFoliaText::PRIDAJ(const char* text, int ex, int ey) {
    tf_TFOLIA_TEXT* e = DALSI();
    if (!text || !e) return;
    *e = tf_TFOLIA_TEXT{text, ex, ey};
    count++;
}

void tf_CFoliaText::ZOBRAZ(IDirectDrawSurface* target) {
    HDC dc;
    // Without entries no DC is taken at all.
    if (count == 0 || !target || FAILED(target->GetDC(&dc))) return;
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (int i = 0; i < count; i++) {
        // Entry 0 takes FirstColour; every later entry takes OtherColour.
        SetTextColor(dc, i == 0 ? FirstColour : OtherColour);
        TextOutA(dc, x + entries[i].x, y + entries[i].y, entries[i].text.c_str(), -1);
    }
    target->ReleaseDC(dc);
}
