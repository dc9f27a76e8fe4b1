// Limits on waits that fit the machine the tests run on.
#pragma once

// Milliseconds of a usual machine in this one's time: multiplied by how many times longer a fixed
// piece of work takes here (measured once, under whatever load there is), never less. The tests'
// limits are in a usual machine's milliseconds, so that a build machine under emulation or heavy
// load, many times slower, waits as much longer; the waits themselves end on their events.
int MachineTime(int Milliseconds);
