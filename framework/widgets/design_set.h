// The library's own design set: the sheet "davez_dll.bmp" and the pieces cut from it that
// the ready-made dialogs use (a close-button template and three icons). Module state,
// built by tf_DSGN_INIT and released by tf_DSGN_DONE. The set owns its sheet and each edit
// dialog built from it holds a share, so a dialog still draws after tf_DSGN_DONE and the
// sheet goes with the last of them.
#pragma once

class tf_CDas_Surface;
class tf_CIcon;
class tf_CTlac;

struct tf_TDSGN {
    bool initialised = false;
    tf_CDas_Surface* sheet = nullptr;     // label "tf_DSGN.davez_dll_srf"
    tf_CTlac* close_template = nullptr;   // "tf_DSGN.T_x": normal, over (the same), pressed
    tf_CIcon* dialog_icon = nullptr;
    tf_CIcon* ok_icon = nullptr;
    tf_CIcon* cancel_icon = nullptr;
};

extern tf_TDSGN tf_DSGN;

// Builds the design set: 1 when it did, 0 when it was already built. A sheet that cannot
// be loaded is logged; the set is built all the same, with a phase-less close button and
// icons without pictures.
int tf_DSGN_INIT();
// Deletes the design set: 1 when it did, 0 when there was none.
int tf_DSGN_DONE();
