// tf_UTL_CDUIR_DIR: a record menu of the sub-folders of one folder that match a pattern,
// one record per folder: its name as text and its full path as data, which the menu owns.
// Choosing a row reports 100 plus the folder's index.
#pragma once
#include "menus/record_menu.h"

inline constexpr int tf_ID_UTL_CDUIR_DIR = 122;

class tf_UTL_CDUIR_DIR : public tf_CDUIR {
public:
    tf_UTL_CDUIR_DIR();
    explicit tf_UTL_CDUIR_DIR(const char* meno);
    ~tf_UTL_CDUIR_DIR() override;

    // Appends a record per matching sub-folder, in listing order, valued from 100. 0.
    int LOAD(const char* folder, const char* pattern);
    // A record without icon whose data is a copy of path (none for a null path).
    void PRIDAJ_DIR(int value, const char* text, const char* path);
};
