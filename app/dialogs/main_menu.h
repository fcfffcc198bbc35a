// The menu bar along the top of the screen: one item per dialog, each with its picture.
#pragma once
#include "menus/menu.h"

extern tf_CDUI mainMenu;

void BuildMainMenu();
void DrawMainMenu();
// After the body steps of a left press: the chosen item opens or closes its dialog.
void RunMainMenuChoice();
