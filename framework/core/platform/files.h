// Folder listing, copying and creating over POSIX. Paths may use '\' or '/'.
#pragma once
#include <string>
#include "win_types.h"

#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};

// Patterns: a folder path ending in a name with '*' and '?' wildcards ("dir\\*.bmp", "dir/*").
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE find, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE find);
BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failIfExists);
BOOL CreateDirectoryA(LPCSTR path, LPVOID security);
DWORD GetLastError();
void SetLastError(DWORD code);

// A path that begins with kPlatformVerbatim is already in POSIX form and is taken as it
// stands: only '/' separates, and a '\' belongs to a name (a name here may hold one). Paths
// joined from a folder and a listed name take this form when they must keep such a name.
inline constexpr char kPlatformVerbatim[] = "\\\\?\\";
bool Platform_IsVerbatim(LPCSTR path);
// The path with every backslash turned into '/', for the C library's file calls; a verbatim
// path without its prefix.
std::string Platform_PosixPath(LPCSTR path);
// A descriptor open for reading on path when it names a regular file (through links), else
// -1 with errno set. It never waits: a FIFO or a device is refused at once.
int Platform_OpenRegularFile(LPCSTR path);
// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config; empty without either.
std::string Platform_ConfigFolder();
// Makes a folder of the configuration folder, and its parent, when missing, readable by the
// user alone as XDG asks; true when the folder is there.
bool Platform_MakeConfigFolder(const std::string& folder);
