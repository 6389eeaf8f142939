"""What the pytest suites of tests/app, tests/desktops and tests/package, and the GNOME login loop
(tests/desktops/login_loop.py), share: the build tree's programs, processes that end with their
test, polling with a deadline, a throw-away home, the loopback usage server, an X display and a
session bus seen through their command-line clients, and colours found on screen. The fixtures
that put these together are in tests/conftest.py."""
