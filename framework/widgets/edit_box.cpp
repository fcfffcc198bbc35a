/*
 * Each edit box creates its own fill brush and pen and deletes them with itself. Drawing
 * recomputes the box from the current position, paints a sunken edge and writes the text, aligned
 * left or, when too wide, right. Keys only append letters or remove the last character. length
 * counts characters, while the buffer is bounded in bytes.
 */
#include "widgets/edit_box.h"
#include <cstring>
#include "core/platform/utf8.h"
#include "core/platform/window.h"

tf_CDEDB::tf_CDEDB(tf_CDDialog* parent_dialog, int rx, int ry) : tf_CPol(parent_dialog, rx, ry) {
    class_id = tf_ID_CDEDB;
    NASTAV_MENO("noname_edb");
    fill_brush = CreateSolidBrush(0xC8C8C8);
    dark_pen = CreatePen(PS_SOLID, 1, 0x505050);
    font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

tf_CDEDB::~tf_CDEDB() {
    DeleteObject(fill_brush);
    DeleteObject(dark_pen);
    DeleteObject(font);
}

// Segments from point to point; the last point itself is left out.
static void Lomena(HDC dc, HGDIOBJ pen, POINT a, POINT b, POINT c) {
    SelectObject(dc, pen);
    const POINT p[] = {a, b, c};
    Polyline(dc, p, 3);
}

void tf_CDEDB::Level_efekt(HDC dc, int mode) {
    // Any mode other than 1 or 2 only fills the box.
    FillRect(dc, &box, fill_brush);
    const LONG l = box.left, t = box.top, r = box.right, b = box.bottom;
    HGDIOBJ white = GetStockObject(WHITE_PEN), black = GetStockObject(BLACK_PEN);
    HGDIOBJ dark = dark_pen;
    if (mode == 1) {
        Lomena(dc, white, {l, b}, {l, t}, {r, t});
        Lomena(dc, black, {r, t}, {r, b}, {l - 1, b});
        Lomena(dc, dark, {r - 1, t + 1}, {r - 1, b - 1}, {l, b - 1});
    } else if (mode == 2) {
        Lomena(dc, dark, {l, b}, {l, t}, {r, t});
        Lomena(dc, white, {r, t}, {r, b}, {l, b});
        Lomena(dc, black, {l + 1, b - 1}, {l + 1, t + 1}, {r, t + 1});
    }
}

void tf_CDEDB::ZOBRAZ(IDirectDrawSurface* target) {
    box = RECT{x, y, x + width, y + height};
    HDC dc;
    if (!target || FAILED(target->GetDC(&dc))) return;
    Level_efekt(dc, 2);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    // Kept inside the box; a text wider than the box shows its end, where typing goes on.
    RECT area = {box.left + 5, box.top + 5, box.right - 2, box.bottom - 1};
    RECT need = area;
    const UINT flags = DT_SINGLELINE | DT_NOPREFIX;
    // DT_CALCRECT only measures, widening need to the text's width without drawing anything.
    DrawTextA(dc, text, -1, &need, flags | DT_CALCRECT);
    DrawTextA(dc, text, -1, &area, flags | (need.right > area.right ? DT_RIGHT : DT_LEFT));
    target->ReleaseDC(dc);
}

bool tf_CDEDB::INFORMUJ_SA_KLAV(int key) {
    if (key == VK_BACK || key == VK_DELETE) {
        // On empty text nothing is removed, but the key still counts as used.
        if (length >= 1) {
            length--;
            text[Utf8Prefix(text, length)] = 0;
        }
        return true;
    }
    if (key >= 'A' && key <= 'Z') {
        // strlen gives bytes, which can exceed length once Set_Text has loaded multi-byte
        // characters.
        size_t end = strlen(text);
        // The buffer bounds the text even when max_length is set beyond it.
        if (length > max_length || end + 1 >= sizeof text) return true;
        // For example, with 198 bytes in use the letter goes to index 198 and the terminator to
        // 199, the buffer's last byte.
        text[end] = (char)key;
        text[end + 1] = 0;
        length++;
        return true;
    }
    // Other keys return false, so the dialog offers them to the next element.
    return false;
}

void tf_CDEDB::Set_Text(const char* s) {
    Utf8CopyBounded(text, sizeof text, s);
    // length is recounted from the copied text, not taken from s.
    length = Utf8Length(text);
}

char* tf_CDEDB::Get_Text() { return text; }
