/*
 * Lays out, draws and routes the shared buttons of any settings dialog, which a SettingsButtons
 * describes; the dialog itself is looked up in dialogRows by its index.
 */
#include "dialogs/settings_buttons.h"

#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"

void AddSettingsButtons(const SettingsButtons& b) {
    tf_CDDialog* dialog = dialogRows[b.dialog].dialog;
    const int w = dialog->width, h = dialog->height;
    // The buttons stand 80 apart, measured from the right edge: a dialog 400 wide puts OK at 320,
    // cancel at 240 and default at 160, all 30 above the bottom.
    AddTextButton(dialog, b.ok, w - 80, h - 30);
    AddTextButton(dialog, b.cancel, w - 160, h - 30);
    AddTextButton(dialog, b.reset, w - 240, h - 30);
    AddCloseButton(dialog, b.close);
}

void DrawSettingsButtons(const SettingsButtons& b) {
    DrawButtonCaptions(*b.ok, BUTTON_OK);
    DrawButtonCaptions(*b.cancel, BUTTON_CANCEL);
    DrawButtonCaptions(*b.reset, BUTTON_DEFAULT);
}

void SettingsOnRelease(const SettingsButtons& b, int x, int y) {
    // Checked first, and it leaves the dialog open.
    if (ReleasedOn(*b.reset, x, y)) b.defaults();
    if (ReleasedOn(*b.cancel, x, y) || ReleasedOn(*b.close, x, y)) {
        b.putBack();
        CloseDialog(b.dialog);
    }
    if (ReleasedOn(*b.ok, x, y)) CloseDialog(b.dialog);
}
