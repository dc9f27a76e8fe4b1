// The pause and the beep of the game's animation and its win, each noted in the screen log.
#pragma once

// Suspends the thread without dispatching any event.
void Sleep(int Milliseconds);
void MessageBeep();
