// Print Screen: the frame on the screen, without the pointer, saved as a PNG into the user's
// pictures folder, and a short line on the screen that says where it went or why it could not.
#pragma once
#include <string>

#include "core/platform/platform.h"

// The size of the saved picture: the picture as the screen shows it (scaled sharply to fit
// the screen's resolution, without the bars), or the program's own 800 x 600 pixels.
enum class ScreenPictureSize { Screen, Picture800x600 };
// Screen unless VEXA_SCREEN_PICTURE or --screen-picture says otherwise.
extern ScreenPictureSize screenPictureSize;
// "screen" or "800x600"; false (and *size untouched) for anything else.
bool ParseScreenPictureSize(const char* text, ScreenPictureSize* size);
// Sets screenPictureSize from VEXA_SCREEN_PICTURE, then from --screen-picture=VALUE among the
// arguments; a value it does not know is named in one line on standard error and left out.
void ReadScreenPictureOptions(int argc, char** argv);

// Asks for the next finished frame to be saved.
void RequestScreenPicture();
// Keeps the frame drawn so far for the picture if one is asked for: called before the
// pointer is drawn.
void KeepScreenPictureFrame(LPDIRECTDRAWSURFACE frame);
// Saves the frame kept, if any, then draws the notice on the finished frame while it is fresh.
void SaveAndNoteScreenPicture(LPDIRECTDRAWSURFACE frame);
// The user's pictures folder: XDG_PICTURES_DIR of user-dirs.dirs when that folder exists,
// else the home folder; empty when there is neither.
std::string PicturesFolder();
// The notice shown now, empty when none.
const std::string& ScreenPictureNotice();
