// SDL2 backend: being written; until then the headless backend stands in.
#include "backend.h"

Backend* Platform_NewSdlBackend() {
    return nullptr;
}
