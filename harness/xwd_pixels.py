# An X window's own pixels, as xwd reads them: a header of big-endian words, the colour map, then
# 32-bit pixels, blue first.
import subprocess

import numpy


def window_pixels(window):
    data = subprocess.run(["xwd", "-silent", "-id", str(window)], capture_output=True, check=True).stdout
    header = numpy.frombuffer(data[:100], ">u4")
    width, height, bytes_per_line, colours = header[4], header[5], header[12], header[19]
    start = header[0] + colours * 12
    rows = numpy.frombuffer(data[start:start + height * bytes_per_line], numpy.uint8).reshape(height, bytes_per_line)
    return rows[:, : width * 4].reshape(height, width, 4)[:, :, 2::-1].astype(numpy.int32)
