// tf_CARRE: a growable array of untyped pointers that may own its items.
// Items that the array frees (mode 1, or UVOLNI_char) must come from malloc (strdup and
// the like): they are released with free(), without running any destructor.
#pragma once

class tf_CARRE {
public:
    void** items = nullptr;
    int akt_alloc = 0;         // capacity in slots
    int next_alloc_delta = 0;  // slots added when full; 0 doubles the capacity
    int mode = 2;              // 1 owns the items; anything else only refers to them
    int count = 0;

    tf_CARRE(int capacity, int growthStep, int mode);
    virtual ~tf_CARRE();
    tf_CARRE(const tf_CARRE&) = delete;
    tf_CARRE& operator=(const tf_CARRE&) = delete;

    // Appends item; false (logged) when the storage cannot grow, and the item is not kept.
    bool Add(void* item);
    bool PRIDAJ(void* item);
    // The item at index, or null (and a log line) when index is outside 0 .. count-1.
    void* operator[](int index);
    void* GET(int index);
    void SET(int index, void* item);
    void Blenduj(int index);
    // Removes the (emptied) slot at index, moving later items down.
    void ShiftUp(int index);
    void Del();
    void Zhod_count();
    void SET_count(int n);
    void Trunc();
    void UVOLNI_char();
    void VYPIS_LOG();
    void VYPIS_LOG_char();

private:
    bool IndexOk(int index);
    bool Grow();
};
