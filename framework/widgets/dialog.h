// tf_CDDialog: a framed container of elements placed relative to it. It draws its frame and
// children, routes mouse events to the children topmost first, can be dragged by its title
// bar, reports clicked buttons and passes keys to its edit boxes. It owns no child.
#pragma once
#include "core/array.h"
#include "widgets/dialog_frame.h"
#include "widgets/element.h"

class tf_CDDialog : public tf_CPol {
public:
    int width = 300;
    int height = 200;
    bool plain = false;  // a plain dark green box instead of the frame
    tf_CDDialog_EFEKT frame;
    bool visible = true;
    tf_CARRE children{0, 0, 2};  // tf_CPol*, in insertion order, not owned

    tf_CDDialog();
    ~tf_CDDialog() override;

    // Appends a child and makes this dialog its parent; null and repeated children are
    // ignored.
    void PRIDAJ(tf_CPol* child);

    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
    // mode 0 or 3: frame and children; 1: frame only; 2: children only; other: nothing.
    void ZOBRAZ(IDirectDrawSurface* target, int mode);
    bool INFORMUJ_SA(int x, int y, int event) override;
    // The id of a clicked button (the later child first, nested dialogs included).
    bool INFORMUJ_MA(int* id);
    // Passes a virtual-key code to the edit boxes, the later child first.
    bool INFORMUJ_SA_KLAV(int key);
    void CHOD_NA_CENTER(int cx, int cy);

private:
    tf_CPol* DIETA(int index);
    // The first `count` children that did not hear this event and still show the pointer
    // over them hear a move to it, so that they let go of it once it has left them.
    void PUST_NAD(int px, int py, int count);
};
