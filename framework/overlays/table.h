// The fixed-capacity entry table every overlay reserves with ALOKUJ.
#pragma once
#include <memory>
#include <new>

// A new table of `capacity` default entries replacing the old one; the capacity is 0 when
// it is not positive or cannot be reserved.
template <typename T>
void tf_FOLIA_ALOKUJ(std::unique_ptr<T[]>& entries, int& capacity, int& count, int wanted) {
    entries.reset(wanted > 0 ? new (std::nothrow) T[wanted] : nullptr);
    capacity = entries ? wanted : 0;
    count = 0;
}
