// Deleting a GDI object that may not exist, and forgetting it, so that shutdown may run twice.
#pragma once
#include "core/platform/gdi.h"

template <typename Handle>
void DeleteGdiObject(Handle& handle) {
    if (handle) DeleteObject(handle);
    handle = nullptr;
}
