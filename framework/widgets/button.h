// tf_CTlac: a button whose phase shows its mouse state (0 normal, 1 over, 2 pressed) and
// which reports a click once.
#pragma once
#include "widgets/active_element.h"

class tf_CTlac : public tf_CDAS {
public:
    int held = 0;  // 1 while mouse_state is 2

    tf_CTlac();
    explicit tf_CTlac(const char* name);
    tf_CTlac(tf_CDDialog* parent, int rel_x, int rel_y, int id);

    bool INFORMUJ_SA(int x, int y, int event) override;
    // The same handling; the result says whether mouse_state changed.
    bool INFORMUJ_SA2(int x, int y, int event);
    // A click: true once while held, moving the state back to 1.
    bool STLACENE();
    // Whether the button is held, without consuming the click.
    bool STLACENE2();

private:
    void OBNOV();
};
