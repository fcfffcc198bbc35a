// Resources embedded into the binaries at build time, image loading (BMP from a resource
// or a file), the old file-reading calls and the debugger output.
#pragma once
#include "win_types.h"

#define RT_BITMAP MAKEINTRESOURCEA(2)

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define LR_DEFAULTCOLOR 0x00000000u
#define LR_LOADFROMFILE 0x00000010u
#define LR_CREATEDIBSECTION 0x00002000u

#define OF_READ 0x00000000u
#define HFILE_ERROR ((HFILE)-1)

// Resource bytes of a bitmap resource start with the information header (no file header),
// as the palette loader expects; a "WAV" resource holds the whole RIFF file.
struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// The one module: the process, with every resource embedded into its binary.
struct PlatformModule {};

// The module of the process, whatever the name, as the resource calls need no other.
HMODULE GetModuleHandleA(LPCSTR name);
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// Loads a BMP: with LR_LOADFROMFILE from the file `name`, otherwise the bitmap resource
// `name`. cx, cy other than 0 scale the image to that size. Returns a bitmap or null.
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);

HFILE _lopen(LPCSTR path, int mode);
UINT _lread(HFILE file, LPVOID buffer, UINT bytes);
HFILE _lclose(HFILE file);

void OutputDebugStringA(LPCSTR text);

// Registers one embedded file: `name` and `type` ("BITMAP", "WAV", "ICON") as the build gave
// them (a bitmap is the whole BMP file); the bytes must live for the whole process. Called by the generated code of
// vexa_embed_resources() during static initialisation.
void Platform_RegisterResource(const char* name, const char* type, const void* data, size_t size);
// The whole embedded file of a resource (a bitmap with its file header, unlike
// LoadResource); false when there is none.
bool Platform_FindResourceFile(const char* name, const char* type, const void** data, size_t* size);
