"""Bounded waiting for the end-to-end tests written in Python."""
import time


def wait_for(condition, what, timeout, each_turn=lambda: None):
    """Returns condition's first true result, trying every 50 ms; each_turn runs before each try."""
    deadline = time.monotonic() + timeout
    while True:
        each_turn()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f'gave up waiting for {what}')
        time.sleep(0.05)
