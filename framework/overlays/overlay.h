// tf_CFolia: the base of the overlays, elements that draw a fixed table of small things
// (texts, phases, icons, decoration lines) at positions relative to their own origin.
// Overlays do not react to the mouse.
#pragma once
#include "widgets/element.h"

class tf_CFolia : public tf_CPol {
public:
    // Moves the origin to (x, y) (it stays there) and draws.
    void ZOBRAZ_NA(IDirectDrawSurface* target, int x, int y);
};
