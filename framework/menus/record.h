// tf_TVOLBAR: one record of a record menu, kept apart from the rows that show it: its
// value, text, icon, popup and a private pointer of the program.
#pragma once

class tf_CIcon;
class tf_CDUI;

class tf_TVOLBAR {
public:
    int Value = 0;
    char* Text = nullptr;  // malloc'd when owned
    bool OwnsText = true;
    int TextWidth = 0;
    int TextHeight = 0;
    tf_CIcon* Icon = nullptr;
    bool OwnsIcon = true;
    tf_CDUI* Popup = nullptr;  // never owned
    // The program's own; never freed by the record. Its owner releases it and clears the
    // field before the record goes, else the destructor logs the leak.
    void* data = nullptr;

    tf_TVOLBAR();
    virtual ~tf_TVOLBAR();
    tf_TVOLBAR(const tf_TVOLBAR&) = delete;
    tf_TVOLBAR& operator=(const tf_TVOLBAR&) = delete;
};
