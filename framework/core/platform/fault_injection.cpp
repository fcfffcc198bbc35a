// Injected failures for tests: a count and a result per operation.
#include "fault_injection.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>

#include "direct_draw.h"
#include "direct_sound.h"

namespace {

// One operation's pending fault: how many of its next calls still fail, and the result they
// answer.
struct PendingFault {
    int calls = 0;
    HRESULT result = S_OK;
};

// Every operation starts with no calls pending, so it succeeds until Fault_Inject is called.
PendingFault g_faults[FAULT_COUNT];

struct FaultName {
    const char* name;
    HRESULT usualFailure;
};

// Indexed by FaultOp; the result is what the operation answers when it fails in earnest.
const FaultName g_names[FAULT_COUNT] = {
    {"Blt", DDERR_SURFACELOST},
    {"BltFast", DDERR_SURFACELOST},
    {"Flip", DDERR_SURFACELOST},
    {"GetDC", DDERR_GENERIC},
    {"Lock", DDERR_SURFACELOST},
    {"Restore", DDERR_GENERIC},
    {"DirectDrawCreate", DDERR_GENERIC},
    {"SetCooperativeLevel", DDERR_GENERIC},
    {"SetDisplayMode", DDERR_GENERIC},
    {"CreateSurface", DDERR_OUTOFMEMORY},
    {"DirectSoundCreate", DSERR_NODRIVER},
    {"CreateSoundBuffer", DSERR_OUTOFMEMORY},
    {"SoundPlay", DSERR_BUFFERLOST},
    {"CreateWindow", E_FAIL},
    {"CreateCompatibleDC", E_FAIL},  // the context is refused whatever the result
    {"SoundCooperativeLevel", DSERR_GENERIC},
    {"SoundLock", DSERR_BUFFERLOST},
    {"ArrayGrow", E_OUTOFMEMORY},
    {"FileWrite", E_FAIL},  // files fail with errno, whatever the result
    {"FileCommit", E_FAIL},
};

// Reads one "Name:count[:hex]" item. The name matches without regard to case, the count is decimal
// from 0 to 1000000, and without a hex part the operation's usual failure is used; "Flip:2" makes
// the next two Flips answer DDERR_SURFACELOST.
bool ParseFault(const std::string& item) {
    size_t colon = item.find(':');
    if (colon == std::string::npos) return false;
    FaultOp op = Fault_FromName(item.substr(0, colon).c_str());
    if (op == FAULT_COUNT) return false;
    std::string rest = item.substr(colon + 1);
    size_t colon2 = rest.find(':');
    std::string count = rest.substr(0, colon2);
    char* end = nullptr;
    long calls = std::strtol(count.c_str(), &end, 10);
    // The check on *end rejects trailing text such as "3x", and the empty check stops "" being
    // read as 0.
    if (count.empty() || *end != '\0' || calls < 0 || calls > 1000000) return false;
    HRESULT result = g_names[op].usualFailure;
    if (colon2 != std::string::npos) {
        std::string hex = rest.substr(colon2 + 1);
        unsigned long value = std::strtoul(hex.c_str(), &end, 16);
        if (hex.empty() || *end != '\0' || value > 0xFFFFFFFFul) return false;
        // Values with the top bit set become negative HRESULTs through the uint32_t cast.
        result = (HRESULT)(uint32_t)value;
    }
    Fault_Inject(op, (int)calls, result);
    return true;
}

}  // namespace

void Fault_Inject(FaultOp op, int calls, HRESULT result) {
    if (op < 0 || op >= FAULT_COUNT) return;
    // A negative count is stored as 0, which cancels the fault.
    g_faults[op].calls = calls < 0 ? 0 : calls;
    g_faults[op].result = result;
}

void Fault_Reset() {
    for (PendingFault& fault : g_faults) fault = PendingFault();
}

// Each call uses up one pending failure, and once calls reaches 0 the operation answers S_OK
// again.
HRESULT Fault_Take(FaultOp op) {
    if (op < 0 || op >= FAULT_COUNT || g_faults[op].calls == 0) return S_OK;
    g_faults[op].calls--;
    return g_faults[op].result;
}

void Fault_LoseAllSurfaces() {
    Platform_LoseAllSurfaces();
}

// A null or unknown name gives FAULT_COUNT, which Fault_Inject ignores and for which Fault_Take
// answers S_OK.
FaultOp Fault_FromName(const char* name) {
    if (!name) return FAULT_COUNT;
    for (int i = 0; i < FAULT_COUNT; i++)
        if (strcasecmp(name, g_names[i].name) == 0) return (FaultOp)i;
    return FAULT_COUNT;
}

bool Fault_LoadFromEnvironment(std::string* error) {
    // An unset or empty variable means no faults, not an error.
    const char* text = std::getenv("VEXA_FAULTS");
    if (!text || !*text) return true;
    std::string all = text;
    size_t start = 0;
    // The loop runs while start <= size, so a trailing comma yields an empty last item that
    // ParseFault rejects; items read before a bad one stay injected.
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        if (comma == std::string::npos) comma = all.size();
        std::string item = all.substr(start, comma - start);
        if (!ParseFault(item)) {
            *error = "cannot read \"" + item + "\" in VEXA_FAULTS; expected Operation:count[:result in hex]";
            return false;
        }
        start = comma + 1;
    }
    return true;
}
