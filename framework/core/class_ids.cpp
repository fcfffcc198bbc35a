/*
 * Printable names of class ids, kept in one table indexed by the id.
 */
#include "core/class_ids.h"

const char tf_CLASS_NAMES[tf_CLASS_COUNT][tf_CLASS_NAME_SIZE] = {
    "tf_CPol",    "tf_CIcon",  "tf_CDAS",  "tf_CDS",   "tf_CTlac",          "tf_CPosuv",
    "tf_CDPrep",  "tf_CDEDB",  "tf_CPolIcon", "tf_CLabel", "C???",            "tf_CDUI",
    "tf_CDUIR",   "tf_CDDialog_EFEKT", "tf_CDDialog", "tf_CFoliaText", "tf_CFoliaFaz",
};

const char* tf_ClassName(int id) {
    if (id < 0 || id >= tf_CLASS_COUNT)
        return tf_CLASS_NAMES[tf_ID_Unknown];
    return tf_CLASS_NAMES[id];
}
