"""The checks of one desktop run, each a named step that prints a line. A failed check leaves a
picture of the screen as it failed and lets the run go on, so that one run tells every check's
outcome; the test fails at its end, naming each failed check. What the later checks cannot do
without is required instead: the run ends there."""

import pathlib
import re

from harness.waiting import comes_true, wait_until


class Checks:
    def __init__(self, desktop: str, session, folder: pathlib.Path):
        self.desktop = desktop
        self.session = session
        self.folder = folder
        self.passed: list[str] = []
        self.failed: list[str] = []

    def _picture(self, what: str) -> pathlib.Path:
        name = re.sub(r"[^a-z0-9]+", "-", what.lower()).strip("-")[:60]
        picture = self.folder / f"failed-{len(self.failed) + 1:02d}-{name}.png"
        return picture if self.session.screenshot(picture) else None

    def check(self, what: str, passed) -> bool:
        """Records the check `what` as passed when `passed` is true (or a callable that returns
        something true)."""
        if callable(passed):
            passed = passed()
        if passed:
            self.passed.append(what)
            print(f"{self.desktop}: ok: {what}")
            return True
        picture = self._picture(what)
        self.failed.append(what + (f" (see {picture})" if picture else ""))
        print(f"{self.desktop}: FAILED: {self.failed[-1]}")
        return False

    def within(self, what: str, seconds: float, condition) -> bool:
        """The check that `condition` holds within `seconds`."""
        return self.check(what, lambda: comes_true(condition, seconds))

    def require(self, what: str, seconds: float, condition):
        """Waits up to `seconds` for `condition`, whose result it returns; ends the run when it
        does not come, the checks so far in the message."""
        try:
            result = wait_until(condition, seconds, what)
        except AssertionError:
            picture = self._picture(what)
            ending = f"{what} (see {picture})" if picture else what
            raise AssertionError(self.summary(ending)) from None
        self.passed.append(what)
        print(f"{self.desktop}: ok: {what}")
        return result

    def summary(self, ending: str = "") -> str:
        lines = [f"{self.desktop}: {len(self.passed)} passed, "
                 f"{len(self.failed) + bool(ending)} failed"]
        lines += [f"  failed: {what}" for what in self.failed]
        if ending:
            lines.append(f"  failed, which ended the run: {ending}")
        return "\n".join(lines)

    def assert_all_passed(self):
        print(self.summary())
        assert not self.failed, self.summary()

