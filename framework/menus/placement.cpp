/*
 * Maps two-letter placement codes to positions inside an item. A fixed table holds the sixteen
 * accepted spellings, and the first nine of them also have numbers. Setting, numbering and
 * stepping a code each copy a table entry into the caller's buffer. Ikona and Text read the first
 * letter for the horizontal axis and the second for the vertical.
 */
#include "menus/placement.h"

#include <cstring>

#include "core/platform/gdi.h"
#include "core/platform/saturate.h"
#include "menus/menu_item.h"

namespace {

// The nine codes that have a number (index + 1), then the other spellings accepted by name.
const char* const kKody[] = {"LT", "CT", "RT", "LC", "CC", "RC", "LB", "CB", "RB",
                             "LH", "CH", "PH", "PC", "LD", "CD", "PD"};
const int kCislovanych = 9;
const int kVsetkych = sizeof kKody / sizeof kKody[0];

// Writes two letters and a terminator, so dst needs at least three bytes; code is always a table
// entry here.
void Uloz(char* dst, const char* code) {
    dst[0] = code[0];
    dst[1] = code[1];
    dst[2] = 0;
}

// The letter on one axis; a code shorter than that has none.
char Pismeno(const char* code, int axis) {
    if (!code || !code[0]) return 0;
    return code[axis];
}

}  // namespace

bool tf_DUI_Kod_Nastav(char* dst, const char* code) {
    if (!code) return false;
    for (int i = 0; i < kVsetkych; i++)
        if (std::strcmp(code, kKody[i]) == 0) {
            Uloz(dst, kKody[i]);
            return true;
        }
    return false;
}

bool tf_DUI_Kod_NastavCislo(char* dst, int number) {
    if (number < 1 || number > kCislovanych) return false;
    Uloz(dst, kKody[number - 1]);
    return true;
}

void tf_DUI_Kod_Dalsi(char* dst) {
    int number = 0;
    for (int i = 0; i < kCislovanych; i++)
        if (std::strncmp(dst, kKody[i], 3) == 0) number = i + 1;
    tf_DUI_Kod_NastavCislo(dst, number % kCislovanych + 1);
}

POINT tf_DUI_Kod_Ikona(const char* code, const RECT& p, int padding, int w, int h) {
    POINT at = {0, 0};
    switch (Pismeno(code, 0)) {
    // With p.left 0, p.right 9 and w 4: (0 + 9 + 1 - 4) / 2 = 3, so the icon covers 3 to 6, and
    // padding is not used on a centred axis.
    case 'C': at.x = (p.left + p.right + 1 - w) / 2; break;
    case 'L': at.x = p.left + padding; break;
    case 'P':
    // p.right is inclusive, hence + 1: right 9, padding 2 and w 4 put the icon at 4 to 7.
    case 'R': at.x = p.right - padding - w + 1; break;
    default: break;
    }
    switch (Pismeno(code, 1)) {
    case 'B':
    case 'D': at.y = p.bottom - padding - h + 1; break;
    case 'C': at.y = (p.top + p.bottom + 1 - h) / 2; break;
    case 'H':
    case 'T': at.y = p.top + padding; break;
    default: break;
    }
    return at;
}

tf_TDUI_TEXT tf_DUI_Kod_Text(const char* code, const tf_TVOLBA& item, int padding) {
    // Edges are worked out in 64 bits and stored saturated: rectangles, paddings and text
    // heights may lie anywhere in the int range.
    const RECT& r0 = item.Rect;
    const RECT& f = item.FullRect;
    const int64_t pad = padding, th = item.TextHeight;
    tf_TDUI_TEXT t = {{SaturatedInt(r0.left + int64_t(1)), SaturatedInt(r0.top + int64_t(1)),
                       SaturatedInt(r0.right - int64_t(1)), SaturatedInt(r0.bottom - int64_t(1))},
                      DT_LEFT | DT_TOP};
    switch (Pismeno(code, 0)) {
    // DT_CENTER replaces the whole format, and the rectangle keeps its 1-pixel inset on both
    // sides.
    case 'C': t.format = DT_CENTER; break;
    case 'L': t.rect.left = SaturatedInt(r0.left + pad); break;
    case 'P':
    case 'R':
        t.rect.right = SaturatedInt(r0.right - pad);
        t.format = DT_RIGHT;
        break;
    default: break;
    }
    const UINT dole = DT_BOTTOM | DT_SINGLELINE, stred = DT_VCENTER | DT_SINGLELINE;
    switch (Pismeno(code, 1)) {
    case 'B':
    case 'D':
        // A row cut at the bottom gets the top where bottom-aligned text would start in the full
        // rectangle, so only the text's upper part shows.
        if (item.Cut == tf_VOLBA_ORE_DOLE) {
            t.rect.top = SaturatedInt(f.bottom - pad - th + 1);
        } else {
            t.rect.bottom = SaturatedInt(r0.bottom - pad);
            t.format |= dole;
        }
        break;
    case 'C':
        if (item.Cut == tf_VOLBA_ORE_HORE) {
            // The bottom goes where text centred in the full rectangle would end: full -10 to 19
            // and th 10 give (10 - 10 + 19 - 1) / 2 = 9.
            t.rect.bottom = SaturatedInt((th + f.top + f.bottom - 1) / 2);
            t.format |= dole;
        } else if (item.Cut == tf_VOLBA_ORE_DOLE) {
            t.rect.top = SaturatedInt((f.top + int64_t(f.bottom) - th + 1) / 2);
        } else {
            t.format |= stred;
        }
        break;
    case 'H':
    case 'T':
        if (item.Cut == tf_VOLBA_ORE_HORE) {
            t.rect.bottom = SaturatedInt(f.top + pad + th - 1);
            t.format |= dole;
        } else {
            t.rect.top = SaturatedInt(r0.top + pad);
        }
        break;
    default: break;
    }
    // A cut row keeps at least an empty rectangle on the side it is cut at.
    if (item.Cut == tf_VOLBA_ORE_HORE && t.rect.bottom < t.rect.top) t.rect.bottom = t.rect.top;
    if (item.Cut == tf_VOLBA_ORE_DOLE && t.rect.bottom < t.rect.top) t.rect.top = t.rect.bottom;
    return t;
}
