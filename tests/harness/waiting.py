"""Polling with a deadline: the suites wait for what they can observe, never for a fixed time."""

import time


def wait_until(condition, seconds: float, failure: str, interval: float = 0.1):
    """Calls `condition` until it returns something true and returns that; fails the test with
    `failure` once `seconds` have passed without."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise AssertionError(failure)
        time.sleep(interval)


def holds_for(condition, seconds: float, interval: float = 0.1) -> bool:
    """Whether `condition` stays true for `seconds`: for what must not happen."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not condition():
            return False
        time.sleep(interval)
    return True


def comes_true(condition, seconds: float, interval: float = 0.1) -> bool:
    """Whether `condition` comes true within `seconds`: for a step whose outcome is told, not
    required."""
    try:
        return bool(wait_until(condition, seconds, "", interval))
    except AssertionError:
        return False
