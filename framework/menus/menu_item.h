// tf_TVOLBA: one item of a menu: the value it reports, its rectangle on the screen, its
// state, and the text, icon and popup menu drawn or opened from it.
#pragma once
#include "core/platform/win_types.h"

class tf_CIcon;
class tf_CDUI;

// Values of State.
inline constexpr int tf_VOLBA_NORMALNA = 0;
inline constexpr int tf_VOLBA_NAD = 1;       // the pointer is over it
inline constexpr int tf_VOLBA_STLACENA = 2;  // pressed, its value waiting to be fetched
inline constexpr int tf_VOLBA_OTVORENA = 3;  // its popup is open

// Values of Cut (rows of a scrolling record menu at the window's edges).
inline constexpr int tf_VOLBA_CELA = 0;
inline constexpr int tf_VOLBA_ORE_HORE = 1;  // cut at its top
inline constexpr int tf_VOLBA_ORE_DOLE = 2;  // cut at its bottom

class tf_TVOLBA {
public:
    int Value = 0;  // reported when chosen; values below 1 are never reported
    // Right and bottom are the last column and row that still belong to the item.
    RECT Rect = {100, 100, 150, 130};
    int State = tf_VOLBA_NORMALNA;
    char* Text = nullptr;  // malloc'd; a copy of "[X]" after construction
    bool OwnsText = true;
    int TextWidth = 0;
    int TextHeight = 0;
    tf_CIcon* Icon = nullptr;
    bool OwnsIcon = true;
    int Cut = tf_VOLBA_CELA;
    RECT FullRect = {100, 100, 150, 130};  // the whole row when Cut is 1 or 2
    tf_CDUI* Popup = nullptr;              // never owned

    tf_TVOLBA();
    virtual ~tf_TVOLBA();
    tf_TVOLBA(const tf_TVOLBA&) = delete;
    tf_TVOLBA& operator=(const tf_TVOLBA&) = delete;

    // Frees the text when owned; no text afterwards.
    void UVOLNI_TEXT();
    // Deletes the icon when owned; no icon afterwards.
    void UVOLNI_IKONU();
};
