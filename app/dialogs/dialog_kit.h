// What the program's dialogs share: the two button templates, the title-bar picture, the
// grey brush, the caption and title pictures, and the helpers that place members and draw
// captions over them.
#pragma once
#include "dialogs/dialog_row.h"
#include "sprites/icon.h"
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/slider.h"

extern tf_CTlac textButtonTemplate;   // wide grey button and its pressed variant
extern tf_CTlac closeButtonTemplate;  // the small cross of every dialog
extern tf_CIcon* dialogIcon;          // title bar laid over the frame's top-left corner
extern HBRUSH dialogBrush;            // grey fill of every dialog

// The picture of each main-menu item, also shown on the title of its dialog.
extern tf_TFAZA menuPictures[kMenuDialogs];

// The text buttons, each with its word and its mark.
enum ButtonKind { BUTTON_OK, BUTTON_CANCEL, BUTTON_DEFAULT, BUTTON_YES, BUTTON_NO };

// Templates, title bar, brush, pens and pictures (the menu rows' among them); after the
// sheets are loaded.
void BuildDialogKit();
// Deletes the brush and the pens; safe to call twice.
void DeleteDialogKitTools();

// Position, size, grey frame and, with framePicture, the title-bar picture.
void SetUpDialog(tf_CDDialog* dialog, const char* name, int x, int y, int width, int height, bool framePicture);
// Adds a member at (relX, relY) of the dialog and anchors it there.
void AddMember(tf_CDDialog* dialog, tf_CPol* member, int relX, int relY);
void AddTextButton(tf_CDDialog* dialog, tf_CTlac* button, int relX, int relY);
// The close cross at (width - 18, 2).
void AddCloseButton(tf_CDDialog* dialog, tf_CTlac* button);
// A horizontal slider of min..max at value, its track from trackMinRel to trackMaxRel at
// trackCross, all relative to the dialog.
void AddSlider(tf_CDDialog* dialog, tf_CPosuv* slider, int min, int max, int value, int trackMinRel,
               int trackMaxRel, int trackCross);

// A phase of the UI sheet at (x, y) of the back buffer.
void DrawUiPhase(const tf_TFAZA& phase, int x, int y);
// The word and the mark of a text button; they move with it while it is held.
void DrawButtonCaptions(const tf_CTlac& button, ButtonKind kind);
// The menu picture of a menu row's dialog at the left of its title.
void DrawTitlePicture(const tf_CDDialog& dialog, int menuRow);
// Style 0: a groove (dark line between two grey ones); 1: an etched line; other: nothing.
void DrawSliderTrack(HDC dc, int x1, int x2, int y, int style);

// Whether the left button is released on the button that it pressed.
bool ReleasedOn(tf_CTlac& button, int x, int y);
// Lets an element show its state again after the program changed it.
void RefreshElement(tf_CPol* element);
