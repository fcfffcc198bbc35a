// Starts the platform on the chosen driver's backend and lets tests replace it.
#include "platform_start.h"

#include "backend.h"
#include "backends/headless/headless_backend.h"
#include "diagnostics.h"
#include "fault_injection.h"
#include "script_runner.h"

namespace {

Backend* g_chosen = nullptr;   // set by a test, not owned
Backend* g_started = nullptr;  // made by the start, lives until Platform_Stop

// Exit code for faults in the environment that cannot be read, as for a bad script.
const int kFaultsBad = 2;

}  // namespace

bool Platform_Start(PlatformProblem* problem) {
    if (g_chosen || g_started) return true;
    std::string error;
    if (!Fault_LoadFromEnvironment(&error)) {
        *problem = {"faults", error, kFaultsBad};
        return false;
    }
    const BackendDriver* driver = Platform_ChooseDriver();
    if (!driver) {
        *problem = {"platform", "no backend applies here", 1};
        return false;
    }
    g_started = driver->create(problem);
    return g_started != nullptr;
}

void Platform_Report(const PlatformProblem& problem) {
    Platform_Warn(problem.area, "%s", problem.text.c_str());
}

void Platform_Stop() {
    Script_Stop();
    delete g_started;
    g_started = nullptr;
}

Backend* Platform_Backend() {
    if (g_chosen) return g_chosen;
    PlatformProblem problem;
    if (!g_started && !Platform_Start(&problem)) {
        Platform_Report(problem);
        HeadlessBackend* blind = Platform_NewHeadlessBackendWith(false, false);
        blind->displayAvailable = false;
        g_started = blind;
    }
    return g_started;
}

void Platform_SetBackend(Backend* backend) {
    g_chosen = backend;
}
