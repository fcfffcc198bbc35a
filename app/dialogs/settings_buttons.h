// The OK, cancel and default buttons and the cross that the settings dialogs share: default
// restores the start-up settings and leaves the dialog open; cancel and the cross put back
// what was there when the dialog opened and close it; OK closes it keeping the changes.
#pragma once
#include "dialogs/dialog_row.h"
#include "widgets/button.h"

struct SettingsButtons {
    DialogIndex dialog;
    tf_CTlac* ok;
    tf_CTlac* cancel;
    tf_CTlac* reset;
    tf_CTlac* close;
    void (*putBack)();   // the settings as they were when the dialog opened
    void (*defaults)();  // the start-up settings
};

// OK, cancel and default in a row at the bottom right of the dialog, and the cross.
void AddSettingsButtons(const SettingsButtons& buttons);
void DrawSettingsButtons(const SettingsButtons& buttons);
// Before the dialog hears the release.
void SettingsOnRelease(const SettingsButtons& buttons, int x, int y);
