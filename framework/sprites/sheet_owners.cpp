/*
 * Counts a sheet's owners beyond the first in its coOwners field: joining adds one, letting go
 * takes one off while any are left, and the owner that finds the count at zero deletes the sheet.
 * Null sheets are ignored.
 */
#include "sprites/sheet_owners.h"

void tf_SheetJoin(tf_CDas_Surface* sheet) {
    if (sheet) sheet->coOwners++;
}

bool tf_SheetLetGo(tf_CDas_Surface* sheet) {
    if (!sheet) return false;
    if (sheet->coOwners > 0) {
        sheet->coOwners--;
        return false;
    }
    delete sheet;
    return true;
}

void tf_SheetTakeOver(tf_CDas_Surface** sheet, bool* owns, tf_CDas_Surface* from, bool fromOwned) {
    bool joins = fromOwned && from;
    if (*sheet == from) {
        // The holder's own sheet: it joins the owners unless it is one already.
        if (joins && !*owns) {
            tf_SheetJoin(from);
            *owns = true;
        }
        return;
    }
    if (joins) tf_SheetJoin(from);
    if (*owns) tf_SheetLetGo(*sheet);
    *sheet = from;
    *owns = joins;
}
