/*
 * Creation and teardown of one menu item: a new item holds an owned copy of "[X]", and the
 * destructor frees text and icon only when owned.
 */
#include "menus/menu_item.h"

#include <cstdlib>
#include <cstring>

#include "sprites/icon.h"

tf_TVOLBA::tf_TVOLBA() : Text(strdup("[X]")) {}

tf_TVOLBA::~tf_TVOLBA() {
    UVOLNI_TEXT();
    UVOLNI_IKONU();
}

void tf_TVOLBA::UVOLNI_TEXT() {
    if (OwnsText) std::free(Text);
    Text = nullptr;
}

void tf_TVOLBA::UVOLNI_IKONU() {
    if (OwnsIcon) delete Icon;
    Icon = nullptr;
}
