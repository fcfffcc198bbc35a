// The program's entry.
#include "core/platform/platform.h"
#include "core/platform/script_runner.h"
#include "scene/teacher_settings.h"
#include "shell/shell.h"

namespace {

constexpr int kBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
    // Settings that refuse the arguments end the program with exit code 2 before WinMain makes any
    // window or display.
    if (!TeacherSettings_Start(argc, argv, ScriptDriver_Available())) return kBadArguments;
    return WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOW);
}
