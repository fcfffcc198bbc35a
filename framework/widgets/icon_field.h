// tf_CPolIcon: an element that shows an icon picture at its position.
#pragma once
#include "sprites/icon.h"
#include "sprites/phase.h"
#include "widgets/element.h"

class tf_CDas_Surface;

class tf_CPolIcon : public tf_CPol, public tf_CIcon {
public:
    // Loads file as the icon's own sheet, the whole picture being the phase.
    tf_CPolIcon(tf_CDDialog* parent, int rel_x, int rel_y, const char* file);
    // Shows the sheet and phase of icon without owning the sheet.
    tf_CPolIcon(tf_CDDialog* parent, int rel_x, int rel_y, tf_CIcon* icon);
    // Shows phase of sheet (not owned) at the absolute (x, y).
    tf_CPolIcon(int x, int y, tf_CDas_Surface* sheet, tf_TFAZA phase);

    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
};
