// How the windows' pixels reach an X server: in requests, not through shared memory.
#include "XPixels.h"

#include <QByteArray>

void SendPixelsInRequests()
{
    // Where the server offers MIT-SHM, Qt's X platform hands it every repaint through shared
    // memory, and each hand-over ends with the server's note that it is done, which wakes Qt's X
    // connection thread and then the main thread: two more wake-ups for every new second of the
    // clock, and slower animations (measured on Qt 6.4, docs/performance.md). With
    // QT_XCB_NO_MITSHM set, Qt sends the pixels in its requests; it asks only whether the variable
    // is set, so even a value of 0 means the same. Both checked on Qt 6.4, 6.8 and 6.11 by
    // test_x_pixels, which fails should a Qt update stop using shared memory or stop reading the
    // variable.
    qputenv("QT_XCB_NO_MITSHM", "1");
}
