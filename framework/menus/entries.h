// New entries of a menu (items) and of a record menu (records): their value, text and icon,
// and their place in the list. While placeholders are on, a new menu starts with three
// placeholder entries and its first three real entries take their places in order.
#pragma once
#include <cstdlib>
#include <cstring>

#include "core/array.h"
#include "core/drawing.h"

class tf_CIcon;

// Fills a new entry that holds no text: an owned copy of text measured in font (or no text),
// and the icon.
template <typename T>
void tf_DUI_Napln(T* entry, int value, const char* text, HFONT font, tf_CIcon* icon, bool ownsIcon) {
    entry->Value = value;
    entry->Text = text ? strdup(text) : nullptr;
    entry->OwnsText = text != nullptr;
    entry->TextWidth = entry->TextHeight = 0;
    if (text) tf_glob_ZISTI_ROZMER_TEXTU(text, font, &entry->TextWidth, &entry->TextHeight);
    entry->Icon = icon;
    entry->OwnsIcon = ownsIcon;
}

// Whether a text marks a placeholder (no text never does).
inline bool tf_DUI_JeZastupca(const char* text, const char* mark) {
    return text && std::strstr(text, mark);
}

// Puts a new entry into list, which owns it from now on. A real entry (isPlaceholder
// false) takes the place of placeholder *replaced while placeholders are on and fewer than
// three have been replaced; when that place no longer exists (placeholders removed from the
// end), the array reports the index and the entry is deleted. Otherwise it is appended.
// The entry, or null when it was deleted.
template <typename T>
T* tf_DUI_Zarad(tf_CARRE& list, T* entry, bool isPlaceholder, bool placeholdersOn, int* replaced) {
    if (isPlaceholder || !placeholdersOn || *replaced >= 3) {
        const int before = list.count;
        list.Add(entry);
        if (list.count != before) return entry;
        delete entry;  // no memory for the slot: the array has logged it
        return nullptr;
    }
    const int index = (*replaced)++;
    T* old = static_cast<T*>(list[index]);
    if (!old) {
        delete entry;
        return nullptr;
    }
    delete old;
    list.SET(index, entry);
    return entry;
}
