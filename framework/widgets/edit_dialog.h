// tf_UTL_CDLG_EDIT: the ready-made text-input dialog built from the design set: title,
// prompt, an edit box, OK (id 101), cancel and a close button (both id 102). Build the
// design set with tf_DSGN_INIT first; without it the dialog still works, drawn without
// pictures.
#pragma once
#include "widgets/dialog.h"

class tf_CDas_Surface;
class tf_CPolIcon;
class tf_CLabel;
class tf_CDEDB;
class tf_CTlac;

inline constexpr int tf_CDLG_EDIT_OK = 101;
inline constexpr int tf_CDLG_EDIT_ZRUS = 102;

class tf_UTL_CDLG_EDIT : public tf_CDDialog {
public:
    // The children, made and deleted by the dialog itself.
    tf_CPolIcon* dialog_icon_field = nullptr;
    tf_CPolIcon* ok_icon_field = nullptr;
    tf_CPolIcon* cancel_icon_field = nullptr;
    tf_CDEDB* edit_box = nullptr;
    tf_CTlac* ok_button = nullptr;
    tf_CTlac* cancel_button = nullptr;
    tf_CTlac* close_button = nullptr;
    tf_CLabel* title_label = nullptr;
    tf_CLabel* prompt_label = nullptr;
    tf_CLabel* ok_label = nullptr;
    tf_CLabel* cancel_label = nullptr;
    // The design set's sheet, which the close button and the icon fields draw from: the
    // dialog holds a share of it, so that it outlives tf_DSGN_DONE.
    tf_CDas_Surface* design_sheet = nullptr;

    tf_UTL_CDLG_EDIT(const char* title, const char* prompt);
    ~tf_UTL_CDLG_EDIT() override;
    tf_UTL_CDLG_EDIT(const tf_UTL_CDLG_EDIT&) = delete;
    tf_UTL_CDLG_EDIT& operator=(const tf_UTL_CDLG_EDIT&) = delete;

    // The edit box's live buffer.
    char* Get_Text();
};
