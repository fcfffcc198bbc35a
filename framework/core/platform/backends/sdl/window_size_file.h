// The size the program's window had when last used, kept for the next start in the user's
// configuration folder as "WIDTH HEIGHT" (vexa/window-size).
#pragma once

// The remembered size; false when there is none, or the file holds anything but two whole
// numbers from 200 to 16384.
bool WindowSize_Load(int* width, int* height);
// Keeps the size, replacing the file whole; false, and one line on standard error, when it
// cannot be written.
bool WindowSize_Save(int width, int height);
