// Building the rows of a record menu from its records: a plain list when they all fit,
// else a window scrolled pixel by pixel with the rows at its edges cut, and the scroll bar.
#include "menus/record_menu.h"

#include <algorithm>

namespace {

// The part of r inside the rows' rectangle; false when nothing of it is.
bool OrezNaVnutro(RECT r, const RECT& inner, RECT* shown) {
    // Only the vertical extent is clipped, and the edges count as inside: r from -5 to 14 against
    // inner from 0 gives 0 to 14, while r ending at -1 gives false.
    if (r.bottom < inner.top || r.top > inner.bottom) return false;
    r.top = std::max(r.top, inner.top);
    r.bottom = std::min(r.bottom, inner.bottom);
    *shown = r;
    return true;
}

}  // namespace

void tf_CDUIR::NASTAV_RIADKY(int m) {
    while (Items.count < m) {
        auto* row = new tf_TVOLBA();
        const int before = Items.count;
        Items.Add(row);
        if (Items.count == before) {  // no memory for the slot: the array has logged it
            delete row;
            break;
        }
    }
    while (Items.count > m) tf_CDUI::ODOBER();
}

void tf_CDUIR::VYPLN_RIADOK(int row, int record, const RECT* rect, const RECT* full, int cut) {
    // Out-of-range indices leave the row untouched.
    if (row < 0 || row >= Items.count || record < 0 || record >= VOLR.count) return;
    auto* item = static_cast<tf_TVOLBA*>(Items.items[row]);
    const auto* source = static_cast<tf_TVOLBAR*>(VOLR.items[record]);
    item->Value = source->Value;
    item->Popup = source->Popup;
    if (rect) item->Rect = *rect;
    // Clears any hover or pressed state left from the record the row showed before.
    item->State = tf_VOLBA_NORMALNA;
    // Rows only show what the records own.
    item->UVOLNI_TEXT();
    item->Text = source->Text;
    item->OwnsText = false;
    item->TextWidth = source->TextWidth;
    item->TextHeight = source->TextHeight;
    item->UVOLNI_IKONU();
    item->Icon = source->Icon;
    item->OwnsIcon = false;
    if (full) {
        item->FullRect = *full;
        item->Cut = cut;
    } else {
        item->Cut = tf_VOLBA_CELA;
    }
}

void tf_CDUIR::RESET_GEOMETRIER() {
    MenuClass = tf_DUI_ZOZNAM;
    VisibleRows = std::clamp(VisibleRows, tf_DUIR_MIN_RIADKOV, tf_DUIR_MAX_RIADKOV);
    const int n = VOLR.count;
    // A scrolled window can show a cut row above and below VisibleRows - 1 whole ones, so one
    // extra row is kept: 10 records with 7 visible give 8 rows.
    const int m = n <= VisibleRows ? n : VisibleRows + 1;
    NASTAV_RIADKY(m);
    if (n <= VisibleRows) {
        Scrolling = false;
        ScrollRange = ScrollOffset = 0;
        ScrollSlider.visible = ScrollUpButton.visible = ScrollDownButton.visible = false;
        MaxRows = 0;
        tf_CDUI::RESET_GEOMETRIE();
        // Here the base layout places the rows; they take only the records' content, not
        // rectangles.
        for (int i = 0; i < m; i++) VYPLN_RIADOK(i, i, nullptr, nullptr, tf_VOLBA_CELA);
    } else {
        ROZLOZ_S_POSUVNIKOM();
    }
    GeometryDirty = RecordsDirty = false;
}

void tf_CDUIR::ROZLOZ_S_POSUVNIKOM() {
    const int n = VOLR.count, rows = VisibleRows;
    Scrolling = true;
    // b is the row pitch: 10 records, 7 rows and b 20 give 60 pixels of scroll.
    ScrollRange = (n - rows) * b;
    int sw = ScrollSlider.default_w;
    if (ScrollSlider.surface && ScrollSlider.phases.count > 0)
        sw = static_cast<tf_TFAZA*>(ScrollSlider.phases.items[0])->width;
    // a is a row's height: a 18, b 20 and 7 rows give 138.
    const int height = a + (rows - 1) * b;
    // Border d goes around and between the parts, c is for the rows, and sw is for the scroll bar.
    FrameRect = {x, y, x + 3 * d + sw + c, y + 2 * d + height};
    InnerRect = {x + d, y + d, x + d + c, y + d + height};
    const int xs = InnerRect.right + d;
    const int buttonH = ScrollUpButton.default_h;

    ScrollSlider.orientation = 'V';
    ScrollSlider.track_cross = xs;
    // The slider's track runs between the buttons, overlapping each by 2 pixels.
    ScrollSlider.track_min = InnerRect.top + buttonH - 2;
    ScrollSlider.track_max = InnerRect.bottom - ScrollSlider.default_h - buttonH + 2;
    ScrollSlider.SR(0, ScrollRange);
    ScrollSlider.visible = true;
    ScrollUpButton.x = xs;
    ScrollUpButton.y = InnerRect.top;
    ScrollUpButton.visible = true;
    ScrollDownButton.x = xs;
    ScrollDownButton.y = InnerRect.bottom - buttonH + 1;
    ScrollDownButton.visible = true;

    ScrollOffset = std::clamp(ScrollSlider.GP(), 0, std::max(ScrollRange, 0));
    // A row pitch below 1 leaves nothing to scroll by.
    const int first = b > 0 ? ScrollOffset / b : 0;
    // An offset of 45 with b 20 gives first record 2, with 5 pixels of it scrolled out.
    const int rem = b > 0 ? ScrollOffset % b : 0;
    const int left = InnerRect.left, right = InnerRect.right;
    // An offset on a row boundary shows exactly rows whole rows; the extra row is not refilled.
    if (rem == 0) {
        for (int j = 0; j < rows; j++) {
            const RECT r = {left, InnerRect.top + j * b, right, InnerRect.top + j * b + a};
            VYPLN_RIADOK(j, first + j, &r, nullptr, tf_VOLBA_CELA);
        }
        MaxRows = rows;
        return;
    }
    int k = 0;
    const int y0 = InnerRect.top - rem;
    RECT full = {left, y0, right, y0 + a}, shown;
    // When rem is above a, the first row lies wholly above and is skipped, so k, not j, indexes
    // the rows.
    if (OrezNaVnutro(full, InnerRect, &shown)) VYPLN_RIADOK(k++, first, &shown, &full, tf_VOLBA_ORE_HORE);
    for (int j = 1; j < rows; j++) {
        const RECT r = {left, y0 + j * b, right, y0 + j * b + a};
        VYPLN_RIADOK(k++, first + j, &r, nullptr, tf_VOLBA_CELA);
    }
    full = {left, y0 + rows * b, right, y0 + rows * b + a};
    // Since rem > 0, the offset is below ScrollRange, so first + rows is at most the last record:
    // 10 records and 7 rows give at most 2 + 7 = 9.
    if (OrezNaVnutro(full, InnerRect, &shown)) VYPLN_RIADOK(k++, first + rows, &shown, &full, tf_VOLBA_ORE_DOLE);
    MaxRows = k;
}

void tf_CDUIR::RESET_GEOMETRIE() { RESET_GEOMETRIER(); }

// Only records the position; the rows move at the next rebuild.
void tf_CDUIR::CHOD_NAR(int nx, int ny) {
    x = nx;
    y = ny;
    RecordsDirty = true;
}

void tf_CDUIR::CHOD_NA(int nx, int ny) { CHOD_NAR(nx, ny); }

void tf_CDUIR::CHOD_NA_CENTERR(int cx, int cy) {
    if (RecordsDirty) RESET_GEOMETRIER();
    STRED_NA(cx, cy);
    // Set again so the next draw rebuilds the rows where STRED_NA left the menu.
    RecordsDirty = true;
}

void tf_CDUIR::CHOD_NA_CENTER(int cx, int cy) { CHOD_NA_CENTERR(cx, cy); }
