// How the windows' pixels reach an X server.
#pragma once

// The windows' pixels go to an X server in requests rather than through shared memory. Call before
// the application object is made: Qt's X platform reads the choice once, as it connects.
void SendPixelsInRequests();
