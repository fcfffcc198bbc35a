/*
 * Builds a fixed-layout input dialog whose eleven children are created with the dialog as parent,
 * kept in fields and deleted by the dialog's destructor. It takes a share of the design set's
 * sheet before building them and gives the share up after deleting them. The pieces drawn from the
 * sheet therefore never outlive it.
 */
#include "widgets/edit_dialog.h"
#include "sprites/icon.h"
#include "sprites/sheet_owners.h"
#include "widgets/button.h"
#include "widgets/design_set.h"
#include "widgets/edit_box.h"
#include "widgets/icon_field.h"
#include "widgets/label.h"

// A flat button: no phases, so it draws as a raised (pressed: sunken) box under its
// icon and caption.
static tf_CTlac* PlainButton(tf_CDDialog* dialog, int rx, int ry, int id) {
    tf_CTlac* button = new tf_CTlac(dialog, rx, ry, id);
    button->default_w = 95;
    button->default_h = 27;
    return button;
}

tf_UTL_CDLG_EDIT::tf_UTL_CDLG_EDIT(const char* title, const char* prompt) {
    design_sheet = tf_DSGN.sheet;
    tf_SheetJoin(design_sheet);
    // Children are drawn in the order they are added: the buttons before the icons and
    // captions that lie on them.
    close_button = new tf_CTlac(this, 276, 0, tf_CDLG_EDIT_ZRUS);
    // Without a built design set there is no template, and the button keeps its 100 by 45 default.
    if (tf_CTlac* t = tf_DSGN.close_template) {
        close_button->EVID_PREBER(t);
        close_button->default_w = t->default_w;
        close_button->default_h = t->default_h;
    }
    dialog_icon_field = new tf_CPolIcon(this, 10, 24, tf_DSGN.dialog_icon);
    title_label = new tf_CLabel(this, 4, 0, title);
    prompt_label = new tf_CLabel(this, 69, 38, prompt);
    edit_box = new tf_CDEDB(this, 51, 69);
    edit_box->width = 200;
    edit_box->height = 21;
    edit_box->max_length = 20;
    ok_button = PlainButton(this, 50, 108, tf_CDLG_EDIT_OK);
    // The cancel id is shared with the close button, so INFORMUJ_MA reports 102 for either.
    cancel_button = PlainButton(this, 155, 108, tf_CDLG_EDIT_ZRUS);
    ok_icon_field = new tf_CPolIcon(this, 62, 114, tf_DSGN.ok_icon);
    cancel_icon_field = new tf_CPolIcon(this, 165, 114, tf_DSGN.cancel_icon);
    ok_label = new tf_CLabel(this, 88, 114, "OK");
    cancel_label = new tf_CLabel(this, 190, 114, "Zrušiť");
    // Only the size changes here; the position was set by the base constructor for a 300 by 200
    // dialog.
    width = 292;
    height = 157;
}

tf_UTL_CDLG_EDIT::~tf_UTL_CDLG_EDIT() {
    delete close_button;
    delete dialog_icon_field;
    delete title_label;
    delete prompt_label;
    delete edit_box;
    delete ok_button;
    delete cancel_button;
    delete ok_icon_field;
    delete cancel_icon_field;
    delete ok_label;
    delete cancel_label;
    // Let go last, once nothing that draws from the sheet remains.
    tf_SheetLetGo(design_sheet);
}

char* tf_UTL_CDLG_EDIT::Get_Text() { return edit_box->Get_Text(); }
