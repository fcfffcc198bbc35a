/*
 * Builds a record menu of matching sub-folders: LOAD lists their full paths into a temporary
 * array, cuts each to its last name and adds a record whose data is the path, attached by
 * tf_UTL_PridajCestu. The destructor hands the menu to tf_UTL_UvolniCesty. Both constructors set
 * RecordsDirty so the rows get laid out.
 */
#include "tools/folder_menu.h"

#include <string>

#include "core/log.h"
#include "core/platform/utf8.h"
#include "tools/folder_listing.h"
#include "tools/menu_record_paths.h"
#include "tools/path_names.h"

namespace {

const char kUnit[] = "TF_UTL_w";
constexpr int kNameSize = 500;
constexpr int kMaxTextCharacters = 199;
constexpr int kFirstValue = 100;

}  // namespace

tf_UTL_CDUIR_DIR::tf_UTL_CDUIR_DIR() {
    class_id = tf_ID_UTL_CDUIR_DIR;
    RecordsDirty = true;
    tf_LOG_Line(kUnit, 324, "  tf_UTL_CDUIR_DIR::tf_UTL_CDUIR_DIR()");
}

tf_UTL_CDUIR_DIR::tf_UTL_CDUIR_DIR(const char* meno) : tf_CDUIR(meno ? meno : "noname") {
    class_id = tf_ID_UTL_CDUIR_DIR;
    RecordsDirty = true;
    _tf_LOG_(kUnit, 335, "  tf_UTL_CDUIR_DIR::tf_UTL_CDUIR_DIR(.)", name);
}

tf_UTL_CDUIR_DIR::~tf_UTL_CDUIR_DIR() {
    _tf_LOG_(kUnit, 343, "  tf_UTL_CDUIR_DIR::~tf_UTL_CDUIR_DIR", name);
    tf_UTL_UvolniCesty(this);
}

int tf_UTL_CDUIR_DIR::LOAD(const char* folder, const char* pattern) {
    tf_CARRE list(16, 0, 1);  // owns the listed paths
    if (tf_FSI_Zisti_SubAdr(folder, pattern, tf_FSI_FOLDERS, true, &list) != 0)
        _tf_LOG_(kUnit, 400, "Doslo k chybe pri nacitani adresarov", "X");
    for (int i = 0; i < list.count; i++) {
        const char* path = static_cast<const char*>(list.items[i]);
        char name[kNameSize];
        tf_FSI_Odstrihni_meno(path, name, kNameSize);
        // The text is the name cut to the prefix Utf8Prefix gives for 199 characters; values count
        // up from 100, so the third folder gets 102.
        PRIDAJ_DIR(kFirstValue + i, std::string(name, Utf8Prefix(name, kMaxTextCharacters)).c_str(), path);
    }
    return 0;
}

void tf_UTL_CDUIR_DIR::PRIDAJ_DIR(int value, const char* text, const char* path) {
    tf_UTL_PridajCestu(PRIDAJR(value, text, nullptr, false), path);
}
