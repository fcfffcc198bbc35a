// The fixed-capacity entry table that every overlay reserves once and fills in order.
#pragma once
#include <memory>
#include <new>

template <typename T>
class tf_TFOLIA_TABULKA {
public:
    std::unique_ptr<T[]> entries;
    int count = 0;     // entries in use
    int capacity = 0;  // entries reserved

    // A new table of `wanted` default entries replacing the old one; the capacity is 0 when
    // it is not positive or cannot be reserved.
    void ALOKUJ(int wanted) {
        entries.reset(wanted > 0 ? new (std::nothrow) T[wanted] : nullptr);
        capacity = entries ? wanted : 0;
        count = 0;
    }
    // Moves entry index to (x, y) relative to the origin; nothing for an index outside.
    void RESET(int index, int x, int y) {
        if (index < 0 || index >= count) return;
        entries[index].x = x;
        entries[index].y = y;
    }

protected:
    // The next free entry, or null when the table is full.
    T* DALSI() { return count < capacity ? &entries[count] : nullptr; }
};
