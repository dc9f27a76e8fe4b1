// The pause and the beep of the game's animation and its win, each noted in the screen log.
#include "SleepAndBeep.h"

#include "ScreenLog.h"

#include <QApplication>

#include <chrono>
#include <thread>

void Sleep(int Milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
    ReportScreenEvent({.What = TScreenEvent::Pause, .Milliseconds = Milliseconds});
}

void MessageBeep()
{
    QApplication::beep();
    ReportScreenEvent({.What = TScreenEvent::Beep});
}
