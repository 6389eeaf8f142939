"""What the pytest suites of tests/app, tests/desktops and tests/package share: processes that end with their
test, polling with a deadline, an X display and a session bus seen through their command-line
clients, and colours found on screen. The fixtures that put these together are in
tests/conftest.py."""
