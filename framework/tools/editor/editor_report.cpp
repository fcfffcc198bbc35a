/*
 * Writes the positions and sizes of each set target into a report file through SafeFile, committed
 * at the end, as RESET lines for overlay entries and x / y / size lines for the dialog frame, the
 * dialog and its children. Sections follow a fixed order, texts, phases, icons, decorations,
 * frame, dialog, each after a separator line, and targets that are not set are left out. A failure
 * to open or to commit goes through Chyba to both the log and the debug output.
 */
#include <cstdio>
#include <cstring>
#include "core/class_ids.h"
#include "core/log.h"
#include "core/platform/resources.h"
#include "core/platform/safe_file.h"
#include "overlays/decoration_overlay.h"
#include "tools/editor/editor_items.h"
#include "tools/editor/layout_editor.h"
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"
#include "widgets/label.h"

namespace {

const char* const REPORT = "tf_KM_report.txt";
const char* const SEPARATOR = "-------------------\n";

// One overlay's entries as RESET lines of the named overlay.
void Folia(FILE* f, int mode, const char* heading, const char* name) {
    fputs(SEPARATOR, f);
    fputs(heading, f);
    for (int i = 0; i < KM_Pocet(mode); i++) {
        POINT p = KM_Pozicia(mode, i);
        // The stored relative positions are written, the same values KM_NastavPoziciu sets.
        fprintf(f, "%s.RESET(%d, %d,%d);\n", name, i, (int)p.x, (int)p.y);
    }
}

void Dekor(FILE* f, const tf_CFoliaDekor& d) {
    fputs(SEPARATOR, f);
    fputs("tf_KM_cFD_6: folia dekor, prvky\n", f);
    for (int i = 0; i < d.count; i++) {
        const tf_TFOLIA_DEKOR& e = d.entries[i];
        fprintf(f, "FDX.RESET(%d, '%c', %d,%d, %d,%d);\n", i, e.kind, e.x, e.y, e.width, e.height);
    }
}

void Dialog(FILE* f, const tf_CDDialog& d) {
    fputs(SEPARATOR, f);
    fputs("tf_KM_cDLG_8: dialog-telo (rozmer)\n", f);
    fprintf(f, " x=%d y=%d sir=%d vys=%d\n", d.x, d.y, d.width, d.height);
    fputs("---\n", f);
    fputs("dialog-prvky (CHL)\n", f);
    for (int i = 0; i < KM_Pocet(tf_KM_MOD_DLG); i++) {
        const tf_CPol* c = KM_Dieta(i);
        // Children are written at rel_x / rel_y, with the dialog's own corner in the line above.
        fprintf(f, "[%d]: [%s] rx=%d ry=%d\n", i, tf_ClassName(c->class_id), c->rel_x, c->rel_y);
        if (c->class_id == tf_ID_CTlac) {
            auto* b = static_cast<const tf_CTlac*>(c);
            fprintf(f, "     void_SIR=%d void_VYS=%d \n", b->default_w, b->default_h);
        } else if (c->class_id == tf_ID_CDEDB) {
            auto* e = static_cast<const tf_CDEDB*>(c);
            fprintf(f, "     sir=%d vys=%d \n", e->width, e->height);
        } else if (c->class_id == tf_ID_CLabel) {
            auto* l = static_cast<const tf_CLabel*>(c);
            // A null label text is written as empty rather than handed to %s.
            fprintf(f, "     text=%s\n", l->text ? l->text : "");
        }
    }
}

// On the log and, since a program may have switched its log off, on the debug output.
void Chyba(const char* why) {
    char text[256];
    // snprintf cuts a long reason to fit the 256 bytes.
    snprintf(text, sizeof text, "tf_KM_SAVE() - %s nezapisany: %s", REPORT, why);
    _tf_LOG_("TF_KM_w", __LINE__, "TVFW ERROR: ", text);
    OutputDebugStringA(text);
    OutputDebugStringA("\n");
}

}  // namespace

bool tf_KM_SAVE() {
    // With the editor off no file is touched, so F11 then just returns false.
    if (!tf_KM.on) return false;
    SafeFile out;
    if (!out.Open(REPORT)) {
        Chyba(strerror(out.error));
        return false;
    }
    FILE* f = out.file;
    const tf_TKM_CIELE& t = tf_KM.targets;
    if (t.texts) Folia(f, tf_KM_MOD_FT, "tf_KM_cFT_3: folia textov, prvky\n", "FTX");
    if (t.phases) Folia(f, tf_KM_MOD_FF, "tf_KM_cFF_4: folia faz, prvky\n", "FFX");
    if (t.icons) Folia(f, tf_KM_MOD_FI, "tf_KM_cFI_5: folia icon, prvky\n", "FIX");
    if (t.decorations) Dekor(f, *t.decorations);
    if (t.frame) {
        fputs(SEPARATOR, f);
        fputs("tf_KM_cDE_7: dialog efekt - telo (rozmer)\n", f);
        fprintf(f, " x=%d y=%d sir=%d vys=%d\n", t.frame->x, t.frame->y, t.frame->width, t.frame->height);
    }
    if (t.dialog) Dialog(f, *t.dialog);
    const bool written = out.Commit();
    if (!written) Chyba("chyba zapisu");
    return written;
}
