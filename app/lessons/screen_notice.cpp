/*
 * Draws on-screen notices: a filled box sized to the text plus margins, with the text in black
 * inside.
 */
#include "lessons/screen_notice.h"

#include "core/drawing.h"

SIZE NoticeSize(const char* text) {
    int width = 0, height = 0;
    tf_glob_ZISTI_ROZMER_TEXTU(text, nullptr, &width, &height);
    // For example, text measuring 100 by 14 gives a 116 by 26 box, and DrawNotice puts the text 8
    // in and 6 down.
    return {width + 16, height + 12};
}

void DrawNotice(LPDIRECTDRAWSURFACE frame, const char* text, int left, int top) {
    HDC dc = nullptr;
    if (FAILED(frame->GetDC(&dc))) return;
    const SIZE size = NoticeSize(text);
    RECT box = {left, top, left + size.cx, top + size.cy};
    tf_glob_Level_efekt2_fill(dc, &box, 1);
    tf_glob_Text(dc, box.left + 8, box.top + 6, RGB(0, 0, 0), text);
    frame->ReleaseDC(dc);
}
