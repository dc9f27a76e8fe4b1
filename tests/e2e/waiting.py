"""Bounded waiting for the end-to-end tests written in Python."""
import functools
import subprocess
import time


@functools.cache
def slowness():
    """How many times longer than a usual machine this one takes now, never less than 1: timed on a
    fixed piece of work once, so that a machine under emulation or heavy load waits as much longer
    (as tests/support/MachineTime.h does for the tests in C++)."""
    usual_seconds = 0.1  # a million multiply-adds in Python 3.11 to 3.13 on a usual amd64 machine
    start = time.perf_counter()
    total = 0
    for step in range(1_000_000):
        total += step * step
    loop = (time.perf_counter() - start) / usual_seconds
    # An emulator translates code before it first runs it, which a loop hardly shows; a small
    # program's start, all new code, takes about 1 ms on a usual machine: the quickest of three.
    usual_start_seconds = 0.001
    starts = []
    for _ in range(3):
        start = time.perf_counter()
        subprocess.run(['/bin/true'], check=False)
        starts.append(time.perf_counter() - start)
    return max(1.0, loop, min(starts) / usual_start_seconds)


def wait_for(condition, what, timeout, each_turn=lambda: None):
    """Returns condition's first true result, trying every 50 ms; each_turn runs before each try.
    timeout is in a usual machine's seconds."""
    limit = timeout * slowness()
    deadline = time.monotonic() + limit
    while True:
        each_turn()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f'gave up waiting for {what} within {limit:.0f} s')
        time.sleep(0.05)
