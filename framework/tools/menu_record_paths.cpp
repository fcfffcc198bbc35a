/*
 * Gives menu records heap copies of their paths as data, and frees them again with each field
 * cleared, so a second freeing pass finds only nulls.
 */
#include "tools/menu_record_paths.h"

#include <cstdlib>
#include <cstring>

#include "menus/record_menu.h"

void tf_UTL_PridajCestu(tf_TVOLBAR* record, const char* path) {
    if (record && path) record->data = strdup(path);
}

void tf_UTL_UvolniCesty(tf_CDUIR* menu) {
    for (int i = 0; i < menu->VOLR.count; i++) {
        auto* record = static_cast<tf_TVOLBAR*>(menu->VOLR.items[i]);
        if (!record) continue;
        std::free(record->data);
        record->data = nullptr;
    }
}
