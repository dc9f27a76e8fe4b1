# How sharp the game window looks on a desktop at its display scale: the program started as a
# player starts it, in a compositor-session, the screen taken as the compositor shows it
# (compositor-shot), and the game window found there at the size it is shown. Prints one line: the
# desktop, the scale, the window's size on the screen and its magnification, the share of its
# pixels that differ from the 1× window (the reference picture) magnified to that size by whole
# pixels (nearest neighbour), and how many colours it has against the reference's.
#   sharpness.py PROGRAM REFERENCE.png SCALE      (in compositor-session; needs numpy and PIL)
import os
import subprocess
import sys
import tempfile
import time

import numpy
from PIL import Image
from xwd_pixels import window_pixels

program, reference_path, scale = sys.argv[1], sys.argv[2], float(sys.argv[3])
here = os.path.dirname(os.path.abspath(__file__))
reference = numpy.asarray(Image.open(reference_path).convert("RGB")).astype(numpy.int32)


def shot():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "screen.png")
        subprocess.run([os.path.join(here, "compositor-shot"), path], check=True)
        return numpy.asarray(Image.open(path).convert("RGB")).astype(numpy.int32)


def x_window(pid):
    # KWin (here without OpenGL, so without its screenshot interface) shows its XWayland at the
    # output's own resolution, one X pixel a device pixel at every scale, as the root window's size
    # tells: the X window's own pixels are what the screen shows.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name", "."],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    return window_pixels(window)


def magnified(picture, factor):
    height, width = picture.shape[:2]
    rows = (numpy.arange(round(height * factor)) / factor).astype(int)
    columns = (numpy.arange(round(width * factor)) / factor).astype(int)
    return picture[rows][:, columns]


def best_place(screen, picture):
    # The least sum of squared differences over every place, through the Fourier transform.
    grey_screen = screen.sum(axis=2).astype(numpy.float64)
    grey_picture = picture.sum(axis=2).astype(numpy.float64)
    height, width = grey_picture.shape
    size = (grey_screen.shape[0] + height, grey_screen.shape[1] + width)
    spectrum = numpy.fft.rfft2(grey_screen, size) * numpy.conj(numpy.fft.rfft2(grey_picture, size))
    correlation = numpy.fft.irfft2(spectrum, size)[: grey_screen.shape[0] - height + 1,
                                                   : grey_screen.shape[1] - width + 1]
    squares = numpy.pad(grey_screen ** 2, ((1, 0), (1, 0))).cumsum(0).cumsum(1)
    energy = (squares[height:, width:] - squares[:-height, width:] - squares[height:, :-width]
              + squares[:-height, :-width])
    y, x = numpy.unravel_index(numpy.argmin(energy - 2 * correlation), energy.shape)
    return y, x


game = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    # Shown, placed and drawn two seconds after its window is there (natively on Wayland, which
    # has no window list to ask, after eight). The clock ticks meanwhile; its digits count among
    # the differing pixels (a few hundred at 1x).
    if os.environ.get("QT_QPA_PLATFORM", "xcb") == "xcb":
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid), "--name", "."],
                       capture_output=True, timeout=60, check=True)
        time.sleep(2)
    else:
        time.sleep(8)
    screen = x_window(game.pid) if os.environ.get("PUZ_COMPOSITOR") == "kwin" else shot()
    if len(sys.argv) > 4:
        Image.fromarray(screen.astype(numpy.uint8)).save(sys.argv[4])
finally:
    game.terminate()
    game.wait()

results = []
for factor in sorted({1.0, 1.25, 1.5, 2.0, 2.5, 3.0, scale}):
    picture = magnified(reference, factor)
    if picture.shape[0] > screen.shape[0] or picture.shape[1] > screen.shape[1]:
        continue
    y, x = best_place(screen, picture)
    region = screen[y:y + picture.shape[0], x:x + picture.shape[1]]
    differing = numpy.any(region != picture, axis=2).mean()
    results.append((differing, factor, x, y, picture.shape, region))
differing, factor, x, y, shape, region = min(results, key=lambda result: result[0])
colours = len(numpy.unique(region.reshape(-1, 3), axis=0))
reference_colours = len(numpy.unique(reference.reshape(-1, 3), axis=0))
print(f"{os.environ.get('PUZ_COMPOSITOR', '?')} scale {scale:g}: shown {shape[1]} x {shape[0]} at {x},{y} "
      f"({factor:g} x), {differing * 100:.2f} % of its pixels differ from the 1x window magnified, "
      f"{colours} colours (the 1x window {reference_colours})")
