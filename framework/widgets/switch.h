// tf_CDPrep: an on/off switch that a press toggles (or sets, for a radio switch). Phases:
// 0 off, 1 off under the pointer, 2 on, 3 on under the pointer.
#pragma once
#include "widgets/active_element.h"

class tf_CDPrep : public tf_CDAS {
public:
    bool on = false;
    int radio = 0;      // nonzero: a press sets on instead of toggling it
    int on_mirror = 0;  // 1 when on

    tf_CDPrep();
    explicit tf_CDPrep(const char* name);

    bool INFORMUJ_SA(int x, int y, int event) override;
};
