// One frame: the simulation step of the 40 ms timer and the drawing of the whole screen.
#pragma once

// The timer's work: advance the simulation unless time is stopped, then draw, unless the
// picture would be the one on the screen.
void FrameTick();
// Any message but the timer's may change what is drawn: the next tick draws.
void NoteFrameInput();
// Draws the scene and the library stage into the back buffer and flips.
void RenderFrame();
