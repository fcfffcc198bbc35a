// The program's entry.
#include "core/platform/platform.h"
#include "shell/shell.h"

int main() { return WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOW); }
