"""Logs in to GNOME Shell on X11 (under Xvfb) again and again with every core busy, as a login on
a loaded machine is, and counts how often the loopback app's item ends up drawn in the top bar, in
the title's colour, answering clicks and still there afterwards. Each run starts the shell and the
app afresh, on a screen, buses and home of its own (login_run.py), in one of the two orders a
login may bring: the app first and the shell's watcher some seconds later, or the shell first and
the app as soon as the watcher is on the bus. One busy loop per core runs from the first run to
the last.

Prints one line a run and the counts; pictures of the top bar go to OUT/run-NN-ORDER.png, the logs
of a failed run to OUT/run-NN-ORDER/. Ends with status 1 when a check failed in any run. Not part
of CI: the desktop is large (scripts/setup-desktops.sh installs it), and a run takes about a
minute. Run it with Debian's Python: /usr/bin/python3 tests/desktops/login_loop.py [--runs N]."""

import argparse
import os
import pathlib
import shutil
import sys

TESTS = pathlib.Path(__file__).resolve().parent.parent
sys.path[:0] = [str(TESTS), str(TESTS / "desktops")]

from harness.build import read_build
from harness.processes import in_a_folder_of_their_own
from login_run import CHECKS, ORDERS, LoginRun
from sessions.gnome import EXTENSION

NAME = "gnome-x11-login-loop"


def arguments():
    source = TESTS.parent
    parser = argparse.ArgumentParser(prog="login_loop.py", description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=20, help="logins (20)")
    parser.add_argument("--order", choices=("alternate", *ORDERS), default="alternate",
                        help="start-up order of each run; alternate (the default) takes turns, "
                             "app first first")
    parser.add_argument("--gap", type=float,
                        help="seconds between the two starts (3 with the app first, 0 with the "
                             "shell first, counted from the moment the shell's status notifier "
                             "watcher is on the bus)")
    parser.add_argument("--wait", type=float, default=45,
                        help="seconds after the shell's start-up that the item has to be drawn "
                             "and coloured (45)")
    parser.add_argument("--idle", action="store_true", help="without the busy loops")
    parser.add_argument("--build", type=pathlib.Path, default=source / "build" / "debug",
                        help="the build tree with the loopback app and the usage server "
                             "(build/debug)")
    parser.add_argument("--out", type=pathlib.Path, default=source / "build" / "desktops" / NAME,
                        help=f"where pictures and logs go (build/desktops/{NAME})")
    options = parser.parse_args()
    if options.runs < 1:
        parser.error("--runs takes a positive number")
    return options


def order_of_run(order: str, run: int) -> str:
    if order != "alternate":
        return order
    return ORDERS[0] if run % 2 == 1 else ORDERS[1]


def counts(passed: dict, total: int) -> str:
    return ", ".join(f"{check} {passed[check]}/{total}" for check in CHECKS)


def main() -> int:
    options = arguments()
    if not shutil.which("gnome-shell") or \
            not pathlib.Path(f"/usr/share/gnome-shell/extensions/{EXTENSION}").is_dir():
        print(f"{NAME}: GNOME Shell or its AppIndicator extension is missing: "
              "run scripts/setup-desktops.sh", file=sys.stderr)
        return 2
    build = read_build(options.build / "tests" / "suite-settings.json")
    for program in (build.program("app").with_name("tallyfin-loopback"),
                    build.program("usage_server")):
        if not os.access(program, os.X_OK):
            print(f"{NAME}: {program} is missing: build the debug preset with tests first",
                  file=sys.stderr)
            return 2
    out = options.out
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("run-*"):
        if old.is_dir():
            shutil.rmtree(old)
        else:
            old.unlink()

    busy = in_a_folder_of_their_own("tallyfin-login-loop-")
    if not options.idle:
        cores = os.cpu_count()
        for core in range(cores):
            busy.start(f"busy-{core}", ["sh", "-c", "while :; do :; done"])
        print(f"{NAME}: {cores} busy loops, one a core", flush=True)

    passed = {order: dict.fromkeys(CHECKS, 0) for order in (*ORDERS, "all")}
    runs_in_order = dict.fromkeys(ORDERS, 0)
    try:
        for run in range(1, options.runs + 1):
            order = order_of_run(options.order, run)
            gap = options.gap if options.gap is not None else (3 if order == ORDERS[0] else 0)
            outcome = LoginRun(build, order, gap, options.wait, out,
                               f"run-{run:02d}-{order}").run()
            print(outcome.line, flush=True)
            runs_in_order[order] += 1
            for check in CHECKS:
                if outcome.passed[check]:
                    passed[order][check] += 1
                    passed["all"][check] += 1
    finally:
        busy.stop_all()
        shutil.rmtree(busy.folder, ignore_errors=True)

    for order in ORDERS:
        if runs_in_order[order]:
            print(f"{NAME}: {order}: {counts(passed[order], runs_in_order[order])}")
    print(f"{NAME}: {counts(passed['all'], options.runs)} "
          f"(pictures and failed runs' logs in {out})")
    return 0 if all(passed["all"][check] == options.runs for check in CHECKS) else 1


if __name__ == "__main__":
    sys.exit(main())
