// tf_CPol: the base of every on-screen element. It holds the absolute position and the one
// relative to the parent, the mouse state, the class id, the element name and the command
// id, and it runs the three-state mouse protocol that every draggable element shares.
#pragma once
#include "core/class_ids.h"
#include "core/platform/direct_draw.h"

class tf_CDDialog;

// Mouse events passed to INFORMUJ_SA.
inline constexpr int tf_MYS_POHYB = 0;   // the pointer moved
inline constexpr int tf_MYS_STLAC = 1;   // the left button was pressed
inline constexpr int tf_MYS_PUST = -1;   // the left button was released

// Values of mouse_state.
inline constexpr int tf_MYS_VONKU = 0;   // pointer outside
inline constexpr int tf_MYS_NAD = 1;     // pointer over the element
inline constexpr int tf_MYS_DRZANY = 2;  // pressed on the element, captured

inline constexpr int tf_POL_NAME_SIZE = 20;

class tf_CPol {
public:
    int x = 0;
    int y = 0;
    int mouse_state = tf_MYS_VONKU;
    int rel_x = 0;
    int rel_y = 0;
    tf_CPol* parent = nullptr;  // not owned
    int class_id = tf_ID_CPol;
    char name[tf_POL_NAME_SIZE] = "noname_pol";
    int id = -1;
    bool group_owned = false;  // an element group deletes the element with its node

    // Pointer minus the held element's corner at the press. Shared, so only one element
    // is dragged at a time.
    static int grab_dx;
    static int grab_dy;

    tf_CPol();
    // Registers with the dialog (when there is one) and anchors itself to it.
    tf_CPol(tf_CDDialog* parent, int rel_x, int rel_y);
    // Virtual so that a container deleting an element through this base always runs the
    // right destructor.
    virtual ~tf_CPol();

    virtual void CHOD_NA(int x, int y);
    virtual void Rodic_reset();
    // Draws into the back buffer of the framework context.
    virtual void ZOBRAZ();
    virtual void ZOBRAZ(IDirectDrawSurface* target);
    virtual bool INFORMUJ_SA(int x, int y, int event);

    // Whether a press on the element holds the mouse (mouse_state 2).
    bool JE_DRZANY() const { return mouse_state == tf_MYS_DRZANY; }

    // Copies text into `name`, keeping the first characters that fit.
    void NASTAV_MENO(const char* text);

    // The mouse protocol over the inclusive rectangle (x, y, x + w, y + h). may_hold says
    // whether a press on an element under the pointer holds it; may_move whether a held
    // element follows the pointer. *moved (when given) tells the caller that x/y changed,
    // so that it re-anchors what hangs on it. The caller checks its own visibility first.
    bool MYS_PROTOKOL(int px, int py, int event, int w, int h, bool may_hold, bool may_move,
                      bool* moved = nullptr);
};
