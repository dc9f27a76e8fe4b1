# What compositor-session asks of a running compositor over its session bus, and the pictures of
# its screen that compositor-shot takes, as each desktop's own tools ask them.
#   compositor.py scale SCALE      (GNOME: the virtual monitor's scale, as its Settings set it)
#   compositor.py shot FILE.png    (the screen as the compositor PUZ_COMPOSITOR shows it)
import os
import struct
import subprocess
import sys
import zlib

import gi

gi.require_version("Gio", "2.0")
gi.require_version("GLib", "2.0")
from gi.repository import Gio, GLib  # noqa: E402


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(connection, name, path, interface, method, parameters=None, reply=None, fds=None):
    if fds is None:
        return connection.call_sync(name, path, interface, method, parameters,
                                    GLib.VariantType(reply) if reply else None,
                                    Gio.DBusCallFlags.NONE, 20000, None)
    return connection.call_with_unix_fd_list_sync(name, path, interface, method, parameters,
                                                  GLib.VariantType(reply) if reply else None,
                                                  Gio.DBusCallFlags.NONE, 20000, fds, None)[0]


def gnome_scale(scale):
    connection = bus()
    config = ("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
              "org.gnome.Mutter.DisplayConfig")
    serial, monitors, _, _ = call(connection, *config, "GetCurrentState").unpack()
    logical = []
    x = 0
    for (connector, *_), modes, _ in monitors:
        mode = next(m for m in modes if m[6].get("is-current"))
        # Mutter offers the scales at which the logical size comes out in whole pixels.
        chosen = min(mode[5], key=lambda offered: abs(offered - scale))
        logical.append((x, 0, chosen, 0, not logical, [(connector, mode[0], {})]))
        x += round(mode[1] / chosen)
    call(connection, *config, "ApplyMonitorsConfig",
         GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, 1, logical, {})))


def gnome_shot(path):
    connection = bus()
    # The shell answers its screenshot call only to the desktop's own screenshot tools, known by
    # the bus names they hold.
    call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
         "RequestName", GLib.Variant("(su)", ("org.gnome.Screenshot", 4)), "(u)")
    done, _ = call(connection, "org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                   "org.gnome.Shell.Screenshot", "Screenshot",
                   GLib.Variant("(bbs)", (False, False, path)), "(bs)").unpack()
    if not done:
        sys.exit("compositor.py: gnome-shell took no picture")


def kwin_shot(path):
    read, write = os.pipe()
    fds = Gio.UnixFDList.new()
    fds.append(write)
    os.close(write)
    results = call(bus(), "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
                   "CaptureActiveScreen",
                   GLib.Variant("(a{sv}h)", ({"native-resolution": GLib.Variant("b", True)}, 0)),
                   "(a{sv})", fds).unpack()[0]
    fds = None
    with os.fdopen(read, "rb") as stream:
        data = stream.read()
    # Raw rows in QImage's 32-bit formats: blue, green, red, alpha in memory here; opaque.
    width, height, stride = results["width"], results["height"], results["stride"]
    rows = b"".join(b"\0" + bytes(data[y * stride + x * 4 + c] for x in range(width) for c in (2, 1, 0))
                    for y in range(height))
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body
                                + struct.pack(">I", zlib.crc32(kind + body)))
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def main():
    if sys.argv[1] == "scale":
        gnome_scale(float(sys.argv[2]))
    elif sys.argv[1] == "shot":
        compositor = os.environ["PUZ_COMPOSITOR"]
        if compositor == "gnome":
            gnome_shot(os.path.abspath(sys.argv[2]))
        elif compositor == "kwin":
            kwin_shot(sys.argv[2])
        else:
            subprocess.run(["grim", sys.argv[2]], check=True)


main()
