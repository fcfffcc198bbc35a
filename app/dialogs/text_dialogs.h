// The dialogs that only show texts and pictures: "Info", help ("Pomoc") and the quit
// confirmation ("Koniec").
#pragma once
#include "overlays/icon_overlay.h"
#include "overlays/text_overlay.h"
#include "widgets/button.h"
#include "widgets/dialog.h"

extern tf_CDDialog infoDialog;
extern tf_CTlac infoOk;
extern tf_CTlac infoClose;
extern tf_CFoliaText infoTexts;
extern tf_CFoliaIcon infoPictures;

extern tf_CDDialog helpDialog;
extern tf_CTlac helpOk;
extern tf_CTlac helpClose;
extern tf_CFoliaText helpTexts;

extern tf_CDDialog quitDialog;
extern tf_CTlac quitYes;
extern tf_CTlac quitNo;
extern tf_CTlac quitClose;
extern tf_CFoliaText quitTexts;

void BuildInfoDialog();
void BuildHelpDialog();
void BuildQuitDialog();
void FillInfoOverlays();
void FillHelpTexts();
void FillQuitTexts();
void DrawInfoDialog();
void DrawHelpDialog();
void DrawQuitDialog();
void InfoOnRelease(int x, int y);
void HelpOnRelease(int x, int y);
// "Áno" ends the program.
void QuitOnRelease(int x, int y);
