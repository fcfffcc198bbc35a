// Print Screen: the frame on the screen, without the pointer, saved as a PNG into the user's
// pictures folder, and a short line on the screen that says where it went or why it could not.
#pragma once
#include <string>

#include "core/platform/platform.h"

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
