// The full paths that the thumbnail-file and folder menus keep in their records' data.
#pragma once

class tf_CDUIR;
class tf_TVOLBAR;

// The record (when there is one) gets its own copy of path as data (none for a null path).
void tf_UTL_PridajCestu(tf_TVOLBAR* record, const char* path);
// Frees the path of every record of menu and clears the field.
void tf_UTL_UvolniCesty(tf_CDUIR* menu);
