"""A throw-away home, configuration and data folder for everything a test or a login starts; set
before any bus, which starts services with its own environment."""

import json
import pathlib
from dataclasses import dataclass

from harness.processes import Processes

APP_ID = "app.tallyfin.Tallyfin"


@dataclass
class Home:
    path: pathlib.Path

    @property
    def autostart_entry(self) -> pathlib.Path:
        return self.path / ".config" / "autostart" / f"{APP_ID}.desktop"

    def sign_in(self, token: str):
        """A Codex sign-in holding `token`, as Codex writes it."""
        (self.path / ".codex").mkdir(parents=True, exist_ok=True)
        (self.path / ".codex" / "auth.json").write_text(
            json.dumps({"tokens": {"access_token": token}}) + "\n")


def use_home(processes: Processes) -> Home:
    path = processes.folder / "home"
    path.mkdir()
    processes.environment.update(
        HOME=str(path), XDG_CONFIG_HOME=str(path / ".config"),
        XDG_DATA_HOME=str(path / ".local" / "share"), XDG_CACHE_HOME=str(path / ".cache"))
    return Home(path)
