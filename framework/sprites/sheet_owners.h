// Shared ownership of a sheet among the icons and elements that loaded it or took it over
// from an owner: every owner holds it alike and the last one to let go deletes it, so no
// sequence of take-overs leaves a holder with a deleted sheet or a sheet with no holder.
// A sheet that none of them owns (a program's own) is never deleted here.
#pragma once
#include "sprites/surface.h"

// Joins the owners of an owned sheet: one more holder must let go of it before it is deleted.
void tf_SheetJoin(tf_CDas_Surface* sheet);

// Lets go of an owned sheet; true when it was the last owner and the sheet is deleted.
bool tf_SheetLetGo(tf_CDas_Surface* sheet);

// Makes a holder (*sheet, *owns) hold `from` as its giver (owning it when `fromOwned`) holds
// it, joining the giver's owners before it lets go of its own sheet.
void tf_SheetTakeOver(tf_CDas_Surface** sheet, bool* owns, tf_CDas_Surface* from, bool fromOwned);
