// The size a window for the picture opens with, for every backend that shows the picture in
// a window of the desktop.
#pragma once

// From `width` (the size remembered from the last time, or the picture's own width): the
// picture's shape given by the width, shrunk to fit a usable area of usableW x usableH
// (where known: both above 0).
void Display_WindowedSize(int pictureW, int pictureH, int width, int usableW, int usableH, int* w, int* h);
