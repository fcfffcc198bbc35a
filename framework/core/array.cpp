/*
 * Implements tf_CARRE on a calloc'd block of slots, so unused slots read as null. Add goes through
 * Grow, which reallocates only when count has reached akt_alloc and copies the live entries into a
 * larger block. Index checks log and then return null or do nothing, instead of failing hard. In
 * mode 1 the destructor and Trunc free each live item, and UVOLNI_char frees them in any mode.
 */
#include "core/array.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "core/log.h"
#include "core/platform/fault_injection.h"

namespace {
const char kUnit[] = "TF_ARRE_w";
const char kError[] = "TVFW ERROR: ";
}  // namespace

// A failed calloc is logged and leaves akt_alloc 0 and items null, so the first Add starts a fresh
// block of 4. Capacity 0 or less allocates nothing.
tf_CARRE::tf_CARRE(int capacity, int growthStep, int mode_)
    : next_alloc_delta(growthStep), mode(mode_) {
    if (capacity > 0) {
        items = static_cast<void**>(std::calloc(static_cast<size_t>(capacity), sizeof(void*)));
        if (items)
            akt_alloc = capacity;
        else
            _tf_LOG_(kUnit, __LINE__, kError, "nedostatok pamate");
    }
}

tf_CARRE::~tf_CARRE() {
    if (mode == 1)
        Trunc();
    std::free(items);
}

// Makes room for one more item; false (logged) when memory runs out.
bool tf_CARRE::Grow() {
    int capacity;
    // An array without a block starts at 4 slots, and count resets because no slot holds an item
    // yet.
    if (akt_alloc == 0 || !items) {
        capacity = 4;
        count = 0;
    } else if (count < akt_alloc) {
        return true;
    } else {
        // A growth step that would not make room (negative, or 0) doubles instead.
        long long wanted = next_alloc_delta > 0 ? (long long)akt_alloc + next_alloc_delta : 2LL * akt_alloc;
        // Example: capacity 16 with step 0 grows 16, 32, 64; with step 10 it grows from 16 to 26.
        // The sum is taken in long long, so a size past INT_MAX is caught and refused.
        if (wanted > INT_MAX) {
            _tf_LOG_(kUnit, __LINE__, kError, "pole je prilis velke");
            return false;
        }
        capacity = static_cast<int>(wanted);
    }
    void** grown = nullptr;
    // When Fault_Take does not succeed, no allocation is tried and Grow fails as if memory ran
    // out.
    if (SUCCEEDED(Fault_Take(FAULT_ARRAYGROW)))
        grown = static_cast<void**>(std::calloc(static_cast<size_t>(capacity), sizeof(void*)));
    if (!grown) {
        _tf_LOG_(kUnit, __LINE__, kError, "nedostatok pamate");
        return false;
    }
    // Only the count live entries are copied, and calloc leaves the new slots null. The old block
    // is freed only after the copy, so a failure leaves the array unchanged.
    for (int i = 0; i < count; i++)
        grown[i] = items[i];
    std::free(items);
    items = grown;
    akt_alloc = capacity;
    return true;
}

bool tf_CARRE::Add(void* item) {
    if (!Grow())
        return false;
    items[count++] = item;
    return true;
}

bool tf_CARRE::PRIDAJ(void* item) { return Add(item); }

bool tf_CARRE::IndexOk(int index) {
    if (index >= 0 && index < count)
        return true;
    tf_LOG_Line_ii(kUnit, __LINE__, "Chyba: Index je mimo rozsah", index, count);
    return false;
}

void* tf_CARRE::operator[](int index) { return GET(index); }

void* tf_CARRE::GET(int index) { return IndexOk(index) ? items[index] : nullptr; }

void tf_CARRE::SET(int index, void* item) {
    if (IndexOk(index))
        items[index] = item;
}

void tf_CARRE::Blenduj(int index) { SET(index, nullptr); }

void tf_CARRE::ShiftUp(int index) {
    if (index < 0 || index >= count) {
        _tf_LOG_(kUnit, __LINE__, kError, "assert: index mimo rozsah");
        return;
    }
    // A non-null slot is logged, yet the shift still goes ahead and overwrites it.
    if (items[index])
        _tf_LOG_(kUnit, __LINE__, kError, "assert: ocakavana NULL hodnota");
    for (int j = index; j < count - 1; j++) {
        items[j] = items[j + 1];
        items[j + 1] = nullptr;
    }
    count--;
}

void tf_CARRE::Del() {
    // Drops the last item without freeing it, even in mode 1.
    if (count > 0)
        count--;
}

void tf_CARRE::Zhod_count() { count = 0; }

void tf_CARRE::SET_count(int n) {
    if (n >= 0 && n <= akt_alloc)
        count = n;
}

void tf_CARRE::Trunc() {
    if (!items || akt_alloc == 0)
        return;
    // Other modes only forget the items, and their pointers stay in the slots.
    if (mode == 1) {
        for (int i = 0; i < count; i++) {
            std::free(items[i]);
            items[i] = nullptr;
        }
    }
    count = 0;
}

void tf_CARRE::UVOLNI_char() {
    for (int i = 0; i < count; i++) {
        std::free(items[i]);
        items[i] = nullptr;
    }
    count = 0;
}

void tf_CARRE::VYPIS_LOG() {
    char text[160];
    std::snprintf(text, sizeof text, "tf_CARRE::VYPIS_LOG(): count[%d]; akt_alloc[%d]; next_alloc_delta[%d]; mode[%d]",
                  count, akt_alloc, next_alloc_delta, mode);
    tf_LOG_Line(kUnit, __LINE__, text);
}

void tf_CARRE::VYPIS_LOG_char() {
    char text[160];
    std::snprintf(text, sizeof text,
                  "tf_CARRE::VYPIS_LOG_char(): count[%d]; akt_alloc[%d]; next_alloc_delta[%d]; mode[%d]", count,
                  akt_alloc, next_alloc_delta, mode);
    tf_LOG_Line(kUnit, __LINE__, text);
    // Each item is read as a zero-terminated string, and a null item prints as "(null)".
    for (int i = 0; i < count; i++) {
        const char* item = static_cast<const char*>(items[i]);
        std::string line = "  ARR[" + std::to_string(i) + "]: [" + (item ? item : "(null)") + "]";
        tf_LOG_Line(kUnit, __LINE__, line.c_str());
    }
}
