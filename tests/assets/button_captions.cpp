/*
 * Names the bitmap sheet that button captions come from and lists how each of nine buttons is put
 * together from it, one row per button, with a count kept beside the table.
 */
#include "button_captions.h"

const char* const kCaptionSheet = "davez_vexa_2.bmp";

// Each row holds four numbers and then two pieces; in each row only the second piece is flagged
// true.
const ButtonComposition kButtonCompositions[] = {
    {80, 10, 150, 10, {{205, 5, false, 30, 5}, {405, 5, true, 5, 4}}},   // OK
    {80, 10, 150, 10, {{230, 5, false, 25, 5}, {425, 5, true, 5, 4}}},   // cancel
    {80, 10, 150, 10, {{250, 5, false, 24, 5}, {440, 5, true, 5, 3}}},   // default
    {80, 10, 150, 10, {{210, 20, false, 30, 5}, {405, 5, true, 5, 4}}},  // yes
    {80, 10, 150, 10, {{230, 20, false, 30, 5}, {425, 5, true, 5, 4}}},  // no
    {260, 30, 300, 30, {{280, 7, false, 14, 4}, {360, 5, true, 2, 4}}},  // describe
    {260, 30, 300, 30, {{300, 7, false, 14, 4}, {370, 5, true, 2, 4}}},  // stop
    {260, 30, 300, 30, {{320, 7, false, 14, 2}, {380, 5, true, 2, 4}}},  // start
    {260, 30, 300, 30, {{340, 7, false, 14, 4}, {390, 5, true, 2, 4}}},  // step
};
// Taken from the array's own size, so adding or removing a row keeps the count right: the nine
// rows here give 9.
const int kButtonCompositionCount = sizeof(kButtonCompositions) / sizeof(kButtonCompositions[0]);
