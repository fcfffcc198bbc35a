// Placement codes of item texts and icons, and where they put a text or an icon inside an
// item. A code is two letters, horizontal then vertical: "L" left, "C" centre, "P" or "R"
// right; "H" or "T" top, "C" centre, "D" or "B" bottom.
#pragma once
#include "core/platform/win_types.h"

class tf_TVOLBA;

inline constexpr int tf_DUI_KOD_SIZE = 4;  // two letters, the terminator and a spare byte

// Copies code into dst when it is one of the sixteen accepted codes ("LT" .. "RB" and the
// spellings with "P", "H", "D"); false leaves dst unchanged.
bool tf_DUI_Kod_Nastav(char* dst, const char* code);
// The code of a number: 1 "LT", 2 "CT", 3 "RT", 4 "LC", 5 "CC", 6 "RC", 7 "LB", 8 "CB",
// 9 "RB"; false leaves dst unchanged for other numbers.
bool tf_DUI_Kod_NastavCislo(char* dst, int number);
// Steps dst to the code of the next number, 9 wrapping to 1; a code without a number
// (one spelled with "P", "H" or "D") steps to "LT".
void tf_DUI_Kod_Dalsi(char* dst);

// Top-left corner of a w x h icon in the placement rectangle p (right and bottom inclusive);
// an unknown letter gives 0 on its axis.
POINT tf_DUI_Kod_Ikona(const char* code, const RECT& p, int padding, int w, int h);

// The rectangle and DrawText format of an item's text. Cut rows place the text by their
// full rectangle so that only its visible part shows.
struct tf_TDUI_TEXT {
    RECT rect;
    UINT format;
};
tf_TDUI_TEXT tf_DUI_Kod_Text(const char* code, const tf_TVOLBA& item, int padding);
