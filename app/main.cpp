// The program's entry.
#include "core/platform/platform.h"
#include "screen_picture.h"
#include "shell.h"

int main(int argc, char** argv) {
    // WinMain gets no command line: only ReadScreenPictureOptions sees argc and argv.
    ReadScreenPictureOptions(argc, argv);
    return WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOW);
}
