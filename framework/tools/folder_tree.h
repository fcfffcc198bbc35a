// Whole folder trees: written to the log, or copied into another folder. Symbolic links to
// folders are treated as files and never followed, so a link loop cannot make a walk endless.
#pragma once

// Logs the folder and, recursively, its files and sub-folders; 0.
int tf_FSI_ListFolder(const char* folder);
// Copies the files of source into target, replacing files of the same names, and each
// sub-folder that can be newly created there, recursively. A sub-folder that exists in the
// target already is logged and left as it is. -1 (logged) when source or a folder below it
// cannot be searched, a file cannot be copied or a sub-folder cannot be made, or when
// target is source or lies inside it; else 0. The copy goes on past such a failure.
int tf_FSI_SynchroFolders(const char* source, const char* target);
