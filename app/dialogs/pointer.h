// The program's own mouse pointer and the two arrows that step through the experiments.
#pragma once
#include "widgets/active_element.h"
#include "widgets/button.h"

// Phases of the pointer.
enum PointerPhase { POINTER_HIDDEN = -1, POINTER_HAND = 0, POINTER_GRAB = 1, POINTER_ARROW = 2 };

extern tf_CDAS cursorSprite;
extern tf_CTlac prevExperimentButton;
extern tf_CTlac nextExperimentButton;
extern bool overWidget;  // some widget reported the pointer at the last move

void BuildPointerAndArrows();
// The pointer follows the mouse; nothing is known yet to be under it.
void MovePointer(int x, int y);
// Informs both arrows of a mouse event; whether either reports the pointer.
bool InformArrows(int x, int y, int event);
// A pressed arrow steps to the previous or next experiment and clicks.
void RunPressedArrow();
void DrawArrows();
void DrawPointer();
