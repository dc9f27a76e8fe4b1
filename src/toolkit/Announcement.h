// Spoken announcements: a sentence a screen reader says at once, wherever the focus stands.
#pragma once

class QString;
class QWidget;

// A screen reader says Text now, as a notification of Window, and the focus stays where it is.
// Nothing is shown. The same text announced twice is said twice. While another of the program's
// windows is active (a modal box is closing), it waits for Window to be active again, so the reader's
// reading of the focus coming back does not cut it short.
void Announce(QWidget *Window, const QString &Text);
