# Whether sway shows the Rules and About windows' pictures inside their frames: the game started, each
# window opened from its button and closed again by Enter, the screen taken as sway shows it
# (compositor-shot) and the window's drawing area there, as sway's tree places it, held to the
# X window's own pixels. Sway 1.10 drew a window whose first picture it missed half its size down
# and to the right, at 150 % and 200 %. Prints one line per window; fails when one is not in place.
#   dialogs-in-frames.py PROGRAM      (in compositor-session sway; needs numpy, PIL, xdotool, xwd)
import json
import os
import subprocess
import sys
import tempfile
import time

import numpy
from PIL import Image
from xwd_pixels import window_pixels

here = os.path.dirname(os.path.abspath(__file__))
# The opening buttons' middles in the game window's drawing area (Правила, Авторы).
buttons = {"Правила": (373, 245), "Авторы": (373, 213)}


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=60, check=True).stdout


def find(pid, title):
    return run("xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid", str(pid), "--name", f"^{title}$").split()[0]


def nodes(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from nodes(child)


def shown(window):
    # Where sway shows the window's drawing area, in its layout's pixels, and the screen's scale.
    tree = list(nodes(json.loads(run("swaymsg", "-t", "get_tree"))))
    scale = next(node["scale"] for node in tree if node.get("type") == "output" and "scale" in node)
    node = next(node for node in tree if node.get("window") == int(window))
    return node["rect"]["x"] + node["window_rect"]["x"], node["rect"]["y"] + node["window_rect"]["y"], scale


def screen():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "screen.png")
        subprocess.run([os.path.join(here, "compositor-shot"), path], check=True)
        return numpy.asarray(Image.open(path).convert("RGB")).astype(numpy.int32)


game = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
failed = False
try:
    window = find(game.pid, "Пятиполь")
    time.sleep(1)
    for title, (x, y) in buttons.items():
        run("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")
        dialog = find(game.pid, title)
        time.sleep(2)
        drawn = window_pixels(dialog)
        left, top, scale = shown(dialog)
        picture = screen()
        # Each of the window's pixels read at its middle on the screen; at 150 % sway blurs them.
        rows = numpy.minimum(((numpy.arange(drawn.shape[0]) + top + 0.5) * scale).astype(int), picture.shape[0] - 1)
        columns = numpy.minimum(((numpy.arange(drawn.shape[1]) + left + 0.5) * scale).astype(int),
                                picture.shape[1] - 1)
        alike = (numpy.abs(picture[rows][:, columns] - drawn).max(axis=2) <= 48).mean()
        in_place = alike >= 0.9
        failed |= not in_place
        print(f"sway scale {scale:g}: {title} {'in place' if in_place else 'NOT in place'}: {alike:.1%} of its "
              f"{drawn.shape[1]} x {drawn.shape[0]} pixels shown at {left},{top} as drawn")
        run("xdotool", "key", "Return")
        time.sleep(1)
finally:
    game.terminate()
    game.wait()
sys.exit(1 if failed else 0)
