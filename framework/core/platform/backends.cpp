// The backend drivers, in order of preference, and the choice among them.
#include "backend.h"
#include "backends/headless/headless_backend.h"
#include "backends/sdl/sdl_backend.h"
#include "script_runner.h"

// Order is preference: Platform_ChooseDriver returns the first entry whose available() is true, so
// a script beats headless, and sdl, whose check always returns true, is the fallback.
const BackendDriver kBackendDrivers[] = {
    {"script", ScriptDriver_Available, ScriptDriver_Create},
    {"headless", HeadlessDriver_Available, HeadlessDriver_Create},
    {"sdl", SdlDriver_Available, SdlDriver_Create},
};
const size_t kBackendDriverCount = sizeof kBackendDrivers / sizeof kBackendDrivers[0];

const BackendDriver* Platform_ChooseDriver() {
    for (const BackendDriver& driver : kBackendDrivers)
        if (driver.available()) return &driver;
    return nullptr;
}
