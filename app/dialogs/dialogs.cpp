#include "dialogs/dialogs.h"

#include <algorithm>

#include "core/globals.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/widget_hooks.h"

namespace {

tf_CPol* Member(const tf_CDDialog& dialog, int i) { return static_cast<tf_CPol*>(dialog.children.items[i]); }

// The member holding the mouse (captured by a press on it), or null.
tf_CPol* HeldMember(const tf_CDDialog& dialog) {
    for (int i = 0; i < dialog.children.count; ++i)
        if (Member(dialog, i)->JE_DRZANY()) return Member(dialog, i);
    return nullptr;
}

// A dragged dialog is put back where its title bar can be reached again.
void KeepOnScreen(tf_CDDialog* dialog) {
    constexpr int kVisible = 40;
    const int x = std::clamp(dialog->x, kVisible - dialog->width, tf_SCREEN_W - kVisible);
    const int y = std::clamp(dialog->y, 0, tf_SCREEN_H - dialog->frame.title_height);
    if (x == dialog->x && y == dialog->y) return;
    dialog->CHOD_NA(x, y);
    for (int i = 0; i < dialog->children.count; ++i) Member(*dialog, i)->Rodic_reset();
}

// A member held by a press keeps hearing the mouse even when the pointer leaves the dialog,
// so a knob follows and a button hears its release anywhere.
bool InformDialog(tf_CDDialog* dialog, int x, int y, int event) {
    if (tf_CPol* held = HeldMember(*dialog)) return held->INFORMUJ_SA(x, y, event);
    const bool dragged = dialog->JE_DRZANY();
    const bool over = dialog->INFORMUJ_SA(x, y, event);
    if (dragged && event == tf_MYS_PUST) KeepOnScreen(dialog);
    return over;
}

}  // namespace

void DeleteDialogIcon() {
    for (const DialogRow& row : dialogRows) row.dialog->frame.background_icon = nullptr;
    delete dialogIcon;
    dialogIcon = nullptr;
}

bool DialogOpen(int index) { return dialogRows[index].dialog->visible; }

void OpenDialog(int index) {
    const DialogRow& row = dialogRows[index];
    if (row.dialog->visible) return;
    row.dialog->visible = true;
    if (row.onOpen) row.onOpen();
}

void CloseDialog(int index) {
    tf_CDDialog* dialog = dialogRows[index].dialog;
    dialog->visible = false;
    dialog->mouse_state = tf_MYS_VONKU;
    for (int i = 0; i < dialog->children.count; ++i) {
        tf_CPol* member = Member(*dialog, i);
        member->mouse_state = tf_MYS_VONKU;
        RefreshElement(member);
    }
}

void ChooseMenuItem(int item) {
    const int chosen = item - 1;
    if (chosen < 0 || chosen >= kMenuDialogs) return;
    const bool open = !DialogOpen(chosen);
    for (int i = 0; i < kMenuDialogs; ++i)
        if (i != chosen) CloseDialog(i);
    if (open)
        OpenDialog(chosen);
    else
        CloseDialog(chosen);
}

bool CloseDialogs() {
    bool any = experimentMenu.Visible;
    experimentMenu.Visible = false;
    for (int i = 0; i < kMenuDialogs; ++i) {
        any = any || DialogOpen(i);
        CloseDialog(i);
    }
    return any;
}

std::vector<std::string> OpenDialogNames() {
    std::vector<std::string> names;
    for (const DialogRow& row : dialogRows)
        if (row.dialog->visible) names.push_back(row.name);
    return names;
}

bool InformOpenDialogs(int x, int y, int event) {
    bool over = false;
    for (const DialogRow& row : dialogRows) {
        if (!row.dialog->visible) continue;
        if (event == tf_MYS_PUST && row.onRelease) row.onRelease(x, y);
        if (!row.dialog->visible) continue;  // the release closed it
        if (InformDialog(row.dialog, x, y, event)) over = true;
        if (event == tf_MYS_POHYB && row.onMove) row.onMove();
    }
    // Press handlers run once every open dialog has heard the press.
    if (event == tf_MYS_STLAC)
        for (const DialogRow& row : dialogRows)
            if (row.dialog->visible && row.onPress) row.onPress();
    return over;
}

void DrawOpenDialogs() {
    for (const DialogRow& row : dialogRows) {
        if (!row.dialog->visible) continue;
        row.draw();
        if (row.menuLabel) DrawTitlePicture(*row.dialog, row.index);
    }
}
