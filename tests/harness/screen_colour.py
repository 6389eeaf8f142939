"""Where a colour, or light pixels of any colour, show in a picture of the screen."""

import subprocess

from harness.x11 import Rect


def colour_box(image, part: Rect, colour: str, minimum: int = 12):
    """The smallest rectangle, in screen coordinates, that holds the pixels close to `colour`
    within `part` of the picture `image`; None when fewer than `minimum` pixels are. Antialiased
    and scaled icons keep few pixels of the exact colour, hence a tolerance; a small one, as
    GNOME's amber screen-sharing indicator (#CD9309) must not pass for the title's orange."""
    return _white_box(image, part, minimum,
                      ["-fuzz", "8%", "-fill", "#FF00FF", "-opaque", colour,
                       "-fuzz", "0", "-fill", "black", "+opaque", "#FF00FF",
                       "-fill", "white", "-opaque", "#FF00FF"])


def light_box(image, part: Rect, lightness: int = 40, minimum: int = 12):
    """The smallest rectangle, in screen coordinates, that holds the pixels lighter than
    `lightness` percent within `part` of the picture `image`, whatever their colour: text and
    icons on a dark panel. None when fewer than `minimum` pixels are that light."""
    return _white_box(image, part, minimum,
                      ["-colorspace", "Gray", "-threshold", f"{lightness}%"])


def _white_box(image, part: Rect, minimum: int, to_black_and_white: list):
    done = subprocess.run(
        ["convert", str(image), "-crop", f"{part.width}x{part.height}+{part.x}+{part.y}", "+repage",
         *to_black_and_white, "-format", "%[fx:round(mean*w*h)] %@", "info:"],
        capture_output=True, text=True)
    if done.returncode != 0:
        return None
    count, box = done.stdout.split(" ", 1)
    if int(count) < minimum:
        return None
    size, x, y = box.strip().split("+")
    width, height = size.split("x")
    return Rect(part.x + int(x), part.y + int(y), int(width), int(height))
