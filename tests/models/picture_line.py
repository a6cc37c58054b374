#!/usr/bin/env python3
"""Prints one line for a picture file: its kind and its size in pixels (an SVG
its width and height attributes), read from the file's own header, so that a
corpus case compares pictures by what they are rather than by their bytes."""
import re
import struct
import sys


def describe(data):
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        w, h = struct.unpack(">II", data[16:24])
        return f"PNG {w} x {h}"
    if data[:2] == b"BM":
        w, h = struct.unpack("<ii", data[18:26])
        return f"BMP {w} x {abs(h)}"
    if data[:2] == b"\xff\xd8":
        at = 2
        while at + 9 < len(data) and data[at] == 0xFF:
            marker, length = data[at + 1], struct.unpack(">H", data[at + 2:at + 4])[0]
            if marker in (0xC0, 0xC1, 0xC2):
                h, w = struct.unpack(">HH", data[at + 5:at + 9])
                grey = " grey" if data[at + 9] == 1 else ""
                return f"JPEG {w} x {h}{grey}"
            at += 2 + length
        return "JPEG without a frame header"
    if data[:4] == b"II*\x00":
        (directory,) = struct.unpack("<I", data[4:8])
        (count,) = struct.unpack("<H", data[directory:directory + 2])
        tags = {}
        for i in range(count):
            tag, kind, _, value = struct.unpack("<HHII", data[directory + 2 + 12 * i:directory + 14 + 12 * i])
            tags[tag] = value & 0xFFFF if kind == 3 else value
        return f"TIFF {tags.get(256)} x {tags.get(257)}"
    if data[40:44] == b" EMF":
        left, top, right, bottom = struct.unpack("<iiii", data[8:24])
        return f"EMF {right - left + 1} x {bottom - top + 1}"
    if data[:5] == b"%PDF-":
        pages = len(re.findall(rb'/Type\s*/Page[^s]', data))
        return f"PDF {pages} page(s)"
    svg = re.search(rb"<svg[^>]*>", data)
    if svg:
        width = re.search(rb'\swidth="([^"]*)"', svg.group(0))
        height = re.search(rb'\sheight="([^"]*)"', svg.group(0))
        size = lambda m: m.group(1).decode() if m else "?"
        return f"SVG {size(width)} x {size(height)}"
    return "not a picture"


with open(sys.argv[1], "rb") as f:
    print(describe(f.read()))
