// tf_CPosuv: the knob of a slider. Dragged along a horizontal or vertical track, it maps
// its position linearly (truncating) onto an integer value range.
#pragma once
#include "widgets/active_element.h"

class tf_CPosuv : public tf_CDAS {
public:
    int track_min = 0;     // absolute, along the track, at value_min
    int track_max = 100;   // absolute, along the track, at value_max
    int track_cross = 10;  // absolute, across the track
    int track_min_rel = 0;
    int track_max_rel = 0;
    int track_cross_rel = 0;
    char orientation = 'H';  // 'H' or 'V'; anything else freezes the mapping
    int value_min = 0;
    int value_max = 100;
    int value = 0;

    tf_CPosuv();
    explicit tf_CPosuv(const char* name);

    bool INFORMUJ_SA(int x, int y, int event) override;
    void Rodic_reset() override;
    // Places the knob from value.
    void Poz_reset();
    void SR(int a, int b);
    void SP(int v);
    int GP();

private:
    void ULOZ_REL();
};
