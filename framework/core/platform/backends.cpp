// Chooses the backend on first use and lets tests replace it.
#include <cstdlib>
#include <cstring>

#include "backend.h"
#include "diagnostics.h"
#include "fault_injection.h"
#include "script_runner.h"

namespace {

Backend* g_chosen = nullptr;    // set by a test, not owned
Backend* g_automatic = nullptr;  // chosen on first use, lives as long as the process

bool EnvironmentSays(const char* name) {
    const char* value = std::getenv(name);
    return value && std::strcmp(value, "1") == 0;
}

Backend* ChooseBackend() {
    if (!Fault_LoadFromEnvironment()) std::exit(2);
    if (Backend* scripted = Script_StartFromEnvironment()) return scripted;
    if (EnvironmentSays("VEXA_HEADLESS")) return Platform_NewHeadlessBackend();
    Backend* sdl = Platform_NewSdlBackend();
    if (const char* problem = sdl->DisplayProblem()) {
        // A program that nobody can see must not run on for ever.
        Platform_Warn("display",
                      "no display could be opened (%s); "
                      "run with VEXA_HEADLESS=1 or VEXA_SCRIPT=FILE to go without one",
                      problem);
        std::exit(1);
    }
    return sdl;
}

}  // namespace

Backend* Platform_Backend() {
    if (g_chosen) return g_chosen;
    if (!g_automatic) g_automatic = ChooseBackend();
    return g_automatic;
}

void Platform_SetBackend(Backend* backend) {
    g_chosen = backend;
}
