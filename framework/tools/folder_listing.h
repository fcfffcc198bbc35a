// Testing whether a file or folder exists, and listing the files or sub-folders of one
// folder that match a mask ('*' and '?' wildcards, letters in either case).
#pragma once
#include "core/array.h"

// Listing modes.
inline constexpr int tf_FSI_FILES = 0;
inline constexpr int tf_FSI_FOLDERS = 1;

// True when path names a regular file that can be opened for reading (a folder, a FIFO or
// a device is no file).
bool tf_FSI_Existuje_sub(const char* path);
// True when the platform's file search finds an entry for path exactly as given.
bool tf_FSI_ExistsFolder(const char* path);

// Appends to list a malloc'd copy of every matching name (with the folder in front when
// withPath), in the platform's search order. "." and "..", and names beginning with
// "davez" (the framework's own pictures), are never listed. 0, or -1 for a mode other than
// files or folders, an empty folder or mask, or no list. An unreadable folder lists as
// empty, with a log line.
int tf_FSI_Zisti_SubAdr(const char* folder, const char* mask, int mode, bool withPath, tf_CARRE* list);
// The same into names[0 .. capacity - 1]; *lastIndex (when given) gets the last slot
// written, -1 when none. Matches beyond the capacity are left out with a log line.
int tf_FSI_ListToArray(const char* folder, const char* mask, int mode, bool withPath, char** names, int capacity,
                       int* lastIndex);
// Kept for the library's callers; there is nothing for it to remove.
void tf_FSI_Vymaz_sub();
