/*
 * Holds the three dialogs that only show texts and pictures: Info, help and quit. Each is set up
 * with SetUpDialog, given buttons at fixed offsets inside it and left hidden. Its texts come from
 * a PlacedText table that Fill copies into an overlay of exactly that size. Drawing paints the
 * dialog first and then its overlays at the dialog's position, so the texts move with the dialog.
 * A release on OK or the cross closes Info and help, and "Áno" in the quit dialog posts WM_CLOSE
 * to the main window.
 */
#include "dialogs/log_off.h"
#include "dialogs/text_dialogs.h"

#include "core/globals.h"
#include "core/platform/platform.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "dialogs/main_window.h"
#include "dialogs/sheets.h"

tf_CDDialog infoDialog;
tf_CTlac infoOk;
tf_CTlac infoClose;
tf_CFoliaText infoTexts;
tf_CFoliaIcon infoPictures;

tf_CDDialog helpDialog;
tf_CTlac helpOk;
tf_CTlac helpClose;
tf_CFoliaText helpTexts;

tf_CDDialog quitDialog;
tf_CTlac quitYes;
tf_CTlac quitNo;
tf_CTlac quitClose;
tf_CFoliaText quitTexts;

namespace {

// x and y are offsets from the dialog's top-left corner, because DrawTexts draws the overlay at
// the dialog's position.
struct PlacedText {
    const char* text;
    int x, y;
};

const PlacedText kInfoTexts[] = {
    {"Info", 25, 1},
    {"beží tavrinok softvér", 115, 86},
    {"Velmor - Vexa", 115, 118},
    {"(verzia " VEXA_VERSION ")", 118, 135},
    {"Autori: vývojový tím Vexa", 78, 166},
    {"Tento výučbový program je postavený", 66, 186},
    {"na knižnici 'tavrinok 2D Framework' (2D engine)", 40, 209},
};

const PlacedText kHelpTexts[] = {
    {"Pomoc", 25, 1},
    {"-> Vyberte si niektorý z deviatich experimentov", 5, 25},
    {"a manipulujte s telesom.", 15, 40},
    {"Môžete pozorovať všetky sily, ktoré na teleso pôsobia,", 15, 55},
    {"ich skladanie a pohybový účinok na teleso.", 15, 70},
    {"Čas scény je možné kedykoľvek zastaviť alebo krokovať.", 15, 85},
    {"Ak nestačia symboly označujúce sily, program môže", 15, 100},
    {"sily podrobnejšie popísať.", 15, 115},
    {"-> Ovládanie telesa, manipulácia myšou:", 5, 135},
    {"- Ľavé tlačidlo: Uchopenie telesa a jeho presúvanie", 10, 150},
    {"(stlačiť, keď je kurzor-ruka nad telesom)", 15, 165},
    {"alebo 'hodenie'", 15, 180},
    {"(uchopiť teleso, prudký pohyb myšou a uvoľniť).", 15, 195},
    {"- Pravé tlačidlo: Pôsobenie externou silou", 10, 210},
    {"-> Ovládanie scény cez semafor-dialóg:", 5, 230},
    {"- krokovať pohyb telesa (aj klávesa [Enter] )", 15, 245},
    {"- opätovné spustenie času (aj klávesa [Space] a.i.)", 15, 260},
    {"- zastaviť čas  (aj klávesa [Space] a.i.)", 15, 275},
    {"- popis informačnými bublinami (aj klávesa [P])", 15, 290},
    {"-> Ovládanie programu položkami z menu:", 5, 310},
    {"EXPERIMENT - zvoliť iný experiment", 10, 325},
    {"OVLÁDAČ - možno nastaviť, meniť:", 10, 340},
    {"a) veľkosť, hmotnosť teda aj hustotu telesa", 15, 355},
    {"b) trenie a pružnosť odrazu prostredia", 15, 370},
    {"c) veľkosť gravitácie", 15, 385},
    {"ZOBRAZIŤ - možno nastaviť, meniť:", 10, 400},
    {"a) jasnosť pozadia (biela, sivá až čierna)", 15, 415},
    {"b) viditeľnosť síl", 15, 430},
    {"c) viditeľnosť rýchlosti", 15, 445},
    {"d) zobrazovanie popisov", 15, 460},
    {"e) zapnúť/vypnúť semafor-dialóg", 15, 475},
    {"INFO - info o programe", 10, 490},
    {"KONIEC - ukončiť program (aj klávesa [Esc])", 10, 505},
};

const PlacedText kQuitTexts[] = {
    {"Koniec", 25, 1},
    {"Chcete naozaj ukončiť program ?", 30, 40},
};

// N is taken from the array, so the overlay's allocation always matches the table; a new row needs
// no other change.
template <size_t N>
void Fill(tf_CFoliaText* overlay, const PlacedText (&texts)[N]) {
    // Allocates room for exactly N texts before any of them is added.
    overlay->ALOKUJ((int)N);
    for (const PlacedText& t : texts) overlay->PRIDAJ(t.text, t.x, t.y);
}

void DrawTexts(tf_CFoliaText* texts, const tf_CDDialog& dialog) {
    texts->ZOBRAZ_NA(tf_lpDDSBack, dialog.x, dialog.y);
}

}  // namespace

void BuildInfoDialog() {
    SetUpDialog(&infoDialog, "info", 222, 113, 371, 276, true);
    AddTextButton(&infoDialog, &infoOk, 146, 241);
    AddCloseButton(&infoDialog, &infoClose);
    // Built hidden; the dialog shows only once it is opened.
    infoDialog.visible = false;
}

void BuildHelpDialog() {
    SetUpDialog(&helpDialog, "help", 192, 34, 402, 558, true);
    AddTextButton(&helpDialog, &helpOk, 160, 528);
    AddCloseButton(&helpDialog, &helpClose);
    helpDialog.visible = false;
}

void BuildQuitDialog() {
    SetUpDialog(&quitDialog, "quit", 264, 210, 274, 107, true);
    AddTextButton(&quitDialog, &quitYes, 61, 69);
    AddTextButton(&quitDialog, &quitNo, 138, 69);
    AddCloseButton(&quitDialog, &quitClose);
    quitDialog.visible = false;
}

void FillInfoOverlays() {
    Fill(&infoTexts, kInfoTexts);
    // Room for exactly the two pictures added below.
    infoPictures.ALOKUJ(2);
    infoPictures.PRIDAJ(&sheetUi, 460, 20, 205, 119);
    infoPictures.PRIDAJ(&sheetLogo, 100, 100, 89, 23);
}

void FillHelpTexts() { Fill(&helpTexts, kHelpTexts); }

void FillQuitTexts() { Fill(&quitTexts, kQuitTexts); }

void DrawInfoDialog() {
    infoDialog.ZOBRAZ(tf_lpDDSBack);
    // The pictures are drawn before the texts, so texts that overlap them appear on top.
    infoPictures.ZOBRAZ_NA(tf_lpDDSBack, infoDialog.x, infoDialog.y);
    DrawTexts(&infoTexts, infoDialog);
    DrawButtonCaptions(infoOk, BUTTON_OK);
}

void DrawHelpDialog() {
    helpDialog.ZOBRAZ(tf_lpDDSBack);
    DrawTexts(&helpTexts, helpDialog);
    DrawButtonCaptions(helpOk, BUTTON_OK);
}

void DrawQuitDialog() {
    quitDialog.ZOBRAZ(tf_lpDDSBack);
    DrawTexts(&quitTexts, quitDialog);
    DrawButtonCaptions(quitYes, BUTTON_YES);
    DrawButtonCaptions(quitNo, BUTTON_NO);
}

void InfoOnRelease(int x, int y) {
    if (ReleasedOn(infoOk, x, y) || ReleasedOn(infoClose, x, y)) CloseDialog(DIALOG_INFO);
}

void HelpOnRelease(int x, int y) {
    if (ReleasedOn(helpOk, x, y) || ReleasedOn(helpClose, x, y)) CloseDialog(DIALOG_HELP);
}

void QuitOnRelease(int x, int y) {
    // Posting the message returns at once; the program ends when the window handles WM_CLOSE, and
    // this dialog is not closed here.
    if (ReleasedOn(quitYes, x, y)) PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    if (ReleasedOn(quitNo, x, y) || ReleasedOn(quitClose, x, y)) CloseDialog(DIALOG_QUIT);
}
