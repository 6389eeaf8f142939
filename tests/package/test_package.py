"""The Debian package of the Release tree that `make test` builds (the release-check preset):
made with CPack into the test's own folder, unpacked into a temporary root (never installed on
this machine), its control fields and files checked, its copyright file read as Debian's format,
lintian, appstreamcli and desktop-file-validate run on it, the unpacked fetch helper run once,
the unpacked app asked for --help and --version, and started under Xvfb with a private session
bus until its title shows."""

import re
import shutil

import pytest

from harness.waiting import wait_until

APP_ID = "app.tallyfin.Tallyfin"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
NETWORK_LIBRARIES = re.compile(r"^lib(curl|ssl|crypto|gnutls|proxy)[.-]")
TOOLS = ("cpack", "dpkg-deb", "lintian", "appstreamcli", "desktop-file-validate", "identify",
         "Xvfb", "xdotool", "readelf", "apt-cache")


@pytest.fixture
def package(build, processes):
    """The package made from the Release tree, and the root it is unpacked into."""
    for tool in TOOLS:
        if not shutil.which(tool):
            pytest.skip(f"{tool} is not installed (scripts/setup.sh installs it)")
    if processes.run(["/usr/bin/python3", "-c", "import debian.copyright"]).returncode != 0:
        pytest.skip("python3-debian is not installed (scripts/setup.sh installs it)")
    configuration = build.release_tree / "CPackConfig.cmake"
    assert configuration.exists(), \
        f"no Release tree in {build.release_tree}: `make test` builds it (the release-check preset)"
    packages = processes.folder / "packages"
    done = processes.run(["cpack", "--config", configuration, "-B", packages], timeout=240)
    assert done.returncode == 0, f"cpack: {done.stdout}{done.stderr}"
    arch = processes.output(["dpkg", "--print-architecture"]).strip()
    deb = packages / f"tallyfin_{build.version}_{arch}.deb"
    assert deb.exists(), f"cpack made no {deb.name}, only: {sorted(p.name for p in packages.iterdir())}"
    root = processes.folder / "root"
    assert processes.run(["dpkg-deb", "-x", deb, root]).returncode == 0
    return deb, root, arch


def field(processes, deb, name: str) -> str:
    return processes.output(["dpkg-deb", "--field", deb, name]).strip()


def needed(processes, program) -> list[str]:
    return re.findall(r"\(NEEDED\).*\[(.*)\]", processes.output(["readelf", "-d", program]))


def test_the_control_fields(build, processes, package):
    deb, _, arch = package

    for name, expected in (("Package", "tallyfin"), ("Version", build.version),
                           ("Architecture", arch), ("Section", "utils"), ("Priority", "optional")):
        assert field(processes, deb, name) == expected, name
    assert re.fullmatch(r"[^<>]+ <[^<>@ ]+@[^<>@ ]+>", field(processes, deb, "Maintainer"))
    assert field(processes, deb, "Homepage").startswith("https://")
    # Computed from the binary's libraries, not written by hand.
    depends = field(processes, deb, "Depends")
    for library in ("libc6", "libqt6widgets6", "libcurl4", "libicu"):
        assert re.search(rf"(^|, ){library}[^ ,]* \(>= ", depends), f"Depends lacks {library}: {depends}"
    # A build without a support address draws no QR code, so it needs no QR encoder.
    assert "libqrencode" not in depends
    # What makes the desktop's proxy settings and PAC files work, a Wayland session without
    # XWayland, GNOME's tray, and Qt's own texts in the user's language.
    recommends = field(processes, deb, "Recommends")
    suggests = field(processes, deb, "Suggests")
    for name in ("libproxy1-plugin-gsettings", "libproxy1-plugin-kconfig",
                 "libproxy1-plugin-webkit", "qt6-wayland", "qt6-translations-l10n"):
        assert re.search(rf"(^|, ){name}(,|$| )", recommends), f"Recommends lacks {name}: {recommends}"
    assert re.search(r"(^|, )gnome-shell-extension-appindicator(,|$| )", suggests), suggests
    # apt passes over a recommended package it does not know without a word, so each must be one.
    if processes.output(["apt-cache", "pkgnames"]):
        for name in (recommends + "," + suggests).replace(" ", "").split(","):
            if name:
                assert processes.run(["apt-cache", "show", name]).returncode == 0, \
                    f"apt knows no package {name}"
    else:
        print("SKIPPED one check: apt has no package lists here to look the packages up in")


def test_the_files(build, processes, package):
    _, root, _ = package
    files = sorted(path.relative_to(root).as_posix() for path in root.rglob("*") if not path.is_dir())
    print("\n".join(files))

    expected = ["usr/bin/tallyfin", "usr/libexec/tallyfin/tallyfin-fetch",
                f"usr/share/applications/{APP_ID}.desktop", f"usr/share/metainfo/{APP_ID}.metainfo.xml",
                f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                "usr/share/man/man1/tallyfin.1.gz", "usr/share/doc/tallyfin/copyright",
                "usr/share/doc/tallyfin/changelog.gz"]
    expected += [f"usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png" for size in ICON_SIZES]
    # The app's catalogues, one for each language the repository has one of.
    expected += [f"usr/share/tallyfin/translations/{catalogue.stem}.qm"
                 for catalogue in (build.source / "translations").glob("tallyfin_*.ts")]
    for file in expected:
        assert file in files, f"{file} is not in the package"
    assert [file for file in files if not file.startswith("usr/")] == [], "files outside /usr"
    assert [file for file in files if "loopback" in file] == [], "the loopback variant is in the package"
    for size in ICON_SIZES:
        png = root / f"usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"
        assert processes.output(["identify", "-format", "%m %wx%h", png]) == f"PNG {size}x{size}"


def test_the_app_links_no_network_library_and_its_helper_does(build, processes, package):
    _, root, _ = package
    app = root / "usr/bin/tallyfin"
    helper = root / "usr/libexec/tallyfin/tallyfin-fetch"

    # The app, which runs all day, links no HTTP or TLS library; its helper does, for one fetch.
    assert [name for name in needed(processes, app) if NETWORK_LIBRARIES.match(name)] == []
    assert any(name.startswith("libcurl") for name in needed(processes, helper))
    assert not any(name.startswith("libqrencode") for name in needed(processes, app))
    # The command line answers without a display, as any Linux tool's does.
    version = processes.run([app, "--version"])
    assert (version.returncode, (version.stdout + version.stderr).rstrip("\n")) == (0, f"Tallyfin {build.version}")
    usage = processes.run([app, "--help"])
    assert usage.returncode == 0
    assert usage.stdout.splitlines()[0] == "Usage: tallyfin [--help | --version]"
    # Without a Codex sign-in the helper reports just that.
    helper_home = processes.folder / "helper-home"
    helper_home.mkdir()
    report = processes.run([helper], extra_environment={"HOME": str(helper_home)})
    assert (report.returncode, report.stdout.rstrip("\n")) == (0, "tallyfin-fetch 1\nerror notFound")


def test_the_copyright_file_in_debians_format(build, processes, package):
    _, root, _ = package
    done = processes.run(["/usr/bin/python3", build.source / "tests/package/check_copyright.py",
                          root / "usr/share/doc/tallyfin/copyright", build.source / "LICENSE"])
    assert done.returncode == 0, done.stdout + done.stderr


def test_lintian_finds_no_error_or_warning(processes, package):
    deb, _, _ = package
    done = processes.run(["lintian", "--fail-on", "error,warning", "--display-info", deb], timeout=240)
    assert done.returncode == 0, done.stdout + done.stderr


def test_the_desktop_entry(processes, package):
    _, root, _ = package
    desktop = root / f"usr/share/applications/{APP_ID}.desktop"
    done = processes.run(["desktop-file-validate", desktop])
    assert (done.returncode, done.stdout + done.stderr) == (0, "")
    entry = desktop.read_text()
    exec_line = re.search(r"^Exec=(.*)$", entry, re.M).group(1)
    assert (root / "usr/bin" / exec_line.split()[0]).is_file(), f"Exec={exec_line} is no program of the package"
    assert re.search(r"^Icon=(.*)$", entry, re.M).group(1) == APP_ID
    assert not re.search(r"^(NoDisplay|Hidden)=true", entry, re.M), "the entry is hidden from launchers"
    # GNOME lists the app in its notification settings only with this key.
    assert "X-GNOME-UsesNotifications=true" in entry.splitlines()
    # The translations of po/ reach the installed entry.
    assert "Comment[de]=Ihre Codex-Nutzung. Auf einen Blick." in entry.splitlines()


def test_the_appstream_metainfo(build, processes, package):
    _, root, _ = package
    metainfo = (root / f"usr/share/metainfo/{APP_ID}.metainfo.xml").read_text()
    done = processes.run(["appstreamcli", "validate-tree", "--pedantic", "--strict", "--no-net",
                          "--explain", root], timeout=120)
    print(done.stdout + done.stderr)
    assert done.returncode == 0
    # The one pedantic hint left: the id keeps the capitals it has as the name of the desktop
    # entry, the autostart entry and the status item.
    hints = [line for line in (done.stdout + done.stderr).splitlines()
             if re.match(r"^ *[EWIP]: ", line) and " cid-contains-uppercase-letter " not in line]
    assert hints == []
    assert re.search(rf'<release version="{re.escape(build.version)}" date="[0-9-]*"', metainfo)
    assert "<provides>" in metainfo and "<binary>tallyfin</binary>" in metainfo
    assert '<summary xml:lang="de">' in metainfo, "the metainfo carries no German summary"
    screenshots = [re.sub(r"<[^>]*>", "", image) for image in re.findall(r"<image[^>]*>[^<]*</image>", metainfo)]
    assert screenshots, "the metainfo has no screenshots"
    for url in screenshots:
        assert url.startswith("https://"), url
        assert (build.source / "docs/images" / url.rsplit("/", 1)[1]).is_file(), \
            f"screenshot {url} is not a picture in docs/images"


def test_the_unpacked_app_without_a_codex_sign_in_shows_its_title(
        processes, package, screen, session_bus, home):
    _, root, _ = package

    processes.start("app", [root / "usr/bin/tallyfin"])

    title = wait_until(lambda: screen.title("^Codex H"), 20, "the unpacked app showed no title")
    print(f"title: {title}")
