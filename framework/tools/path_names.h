// Cutting paths into their parts. A separator is '\' or '/', so that paths written either
// way give the same parts; in a verbatim path (core/platform/files.h) only '/' is.
#pragma once
#include <string>

// Each writes at most outSize - 1 bytes and a terminating zero into out, and answers
// whether the whole result fitted.
// The bare name: after the last separator, before the last '.' that follows it.
// A name that does not fit is cut at a character boundary.
bool tf_FSI_Vystrihni_meno(const char* path, char* out, int outSize);
// The file name with its extension: everything after the last separator; cut like above.
bool tf_FSI_Odstrihni_meno(const char* path, char* out, int outSize);
// The path with everything after the last '.' of its file name replaced by extension; a
// file name without a '.' is copied unchanged. A result that does not fit leaves out empty: a cut path would name
// another file.
bool tf_FSI_Zmen_priponu(const char* path, const char* extension, char* out, int outSize);

// folder and name joined by one separator: none is added after a folder that ends with
// one, else the kind the folder already uses ('/' when it has none); an empty folder
// gives the name alone. The name stays one name in that folder: when it holds a '\', or the
// folder is verbatim, the result is a verbatim path.
std::string tf_FSI_Spoj(const char* folder, const char* name);
