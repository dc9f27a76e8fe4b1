// What assistive technology (a screen reader) is told about the toolkit's windows and controls.
#pragma once

class QObject;
class QWidget;

// Gives the windows the window role, the bitmap buttons their caption as name and a press action,
// shapes and labels the role of a text and pictures that of a graphic. Called once the application exists.
void InstallAccessibility();

// Leaves Control out of what assistive technology reads: it only decorates.
void MarkAsDecoration(QObject *Control);

// Window's controls are read as the eye reads them, line by line from the top, each line from the
// left, rather than in the order they were made. For windows whose controls never move.
void ReadInLines(QWidget *Window);

// A button that stands for one of a set of choices: assistive technology sees a radio button,
// checked while it is the chosen one. Nothing on screen shows the choice.
void TellChosen(QWidget *Button, bool Chosen);
