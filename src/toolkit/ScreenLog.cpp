// A seam through which tests watch every change the toolkit puts on screen, in order.
#include "ScreenLog.h"

#include <utility>

namespace {
TScreenObserver Observer;
}

void SetScreenObserver(TScreenObserver NewObserver)
{
    Observer = std::move(NewObserver);
}

void ReportScreenEvent(const TScreenEvent &Event)
{
    if (Observer)
        Observer(Event);
}
