"""The loopback usage server of tools/usage_server, as the suites and the login loop run it."""

import shutil
import signal

from harness.build import Build
from harness.processes import Processes
from harness.waiting import wait_until


class UsageServer:
    """The loopback usage server of tools/usage_server on a port it took itself, with the
    certificates the build made in <build>/loopback-ca, whose authority the loopback app trusts.
    Its reply is a file the test may rewrite; it logs each request, the token masked."""

    def __init__(self, build: Build, processes: Processes, reply_name: str):
        self.samples = build.source / "tools" / "usage_server"
        self.reply = processes.folder / "reply"
        self.log = processes.folder / "requests.txt"
        self.use(reply_name)
        port_file = processes.folder / "port"
        ca = build.folder / "loopback-ca"
        self.process = processes.start("server", [
            build.program("usage_server"), "--cert", ca / "server.pem", "--key", ca / "server.key",
            "--port", "0", "--port-file", port_file, "--reply-file", self.reply,
            "--log", self.log])
        wait_until(lambda: port_file.exists() and port_file.read_text().strip(), 10,
                   "the usage server did not start")
        self.port = int(port_file.read_text())
        # The loopback app's helper asks the server on this port.
        processes.environment["TALLYFIN_LOOPBACK_PORT"] = str(self.port)

    def use(self, name: str):
        shutil.copyfile(self.samples / name, self.reply)

    def reply_with(self, text: str):
        self.reply.write_text(text)

    def sample(self, name: str = "sample-usage.json") -> str:
        return (self.samples / name).read_text()

    def requests(self) -> str:
        return self.log.read_text() if self.log.exists() else ""

    def request_count(self) -> int:
        return len(self.requests().splitlines())

    def pause(self):
        """Stops the server where it stands: connections are taken and then meet silence."""
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)
