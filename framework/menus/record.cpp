/*
 * Frees an owned text, deletes an owned icon, and only logs a data pointer left set.
 */
#include "menus/record.h"

#include <cstdlib>

#include "core/log.h"
#include "sprites/icon.h"

tf_TVOLBAR::tf_TVOLBAR() {}

tf_TVOLBAR::~tf_TVOLBAR() {
    if (OwnsText) std::free(Text);
    if (OwnsIcon) delete Icon;
    if (data) tf_LOG_Line("TF_DUIR_w", 57, "CHYBA: ~tf_TVOLBAR() detekoval neuvolnene privatne data na (data->) !");
}
