// The short notices drawn over a finished frame: a line of text in a raised box.
#pragma once
#include "core/platform/platform.h"

// How long a notice of something that happened stays.
inline constexpr DWORD kNoticeShownMs = 3000;

// The box's size for `text`: the text's with a margin.
SIZE NoticeSize(const char* text);
// Draws the box with its top left corner at (left, top); nothing when the frame cannot be
// drawn on.
void DrawNotice(LPDIRECTDRAWSURFACE frame, const char* text, int left, int top);
