"""Reads a PNG file's pixels, as far as the tests need: 8 bits a channel,
grey, RGB or RGBA, not interlaced (what Chromium writes)."""

import struct
import zlib

CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}


def read_png(data):
    """(width, height, RGBA bytes, row 0 at the top)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    at = 8
    compressed = b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in CHANNELS or interlace != 0:
                raise ValueError(f"a PNG of depth {depth}, colour type {colour}, interlace {interlace}")
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    channels = CHANNELS[colour]
    rows = unfilter(zlib.decompress(compressed), width * channels, height, channels)
    return width, height, to_rgba(rows, channels)


def unfilter(raw, stride, height, step):
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        row = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                row[i] = (row[i] + paeth(left, up, corner)) & 255
        rows.append(row)
        previous = row
    return rows


def paeth(left, up, corner):
    estimate = left + up - corner
    near_left, near_up, near_corner = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
    if near_left <= near_up and near_left <= near_corner:
        return left
    return up if near_up <= near_corner else corner


def to_rgba(rows, channels):
    pixels = bytearray()
    for row in rows:
        for at in range(0, len(row), channels):
            if channels == 4:
                pixels += row[at:at + 4]
            elif channels == 3:
                pixels += row[at:at + 3] + b"\xff"
            elif channels == 2:
                pixels += bytes((row[at], row[at], row[at], row[at + 1]))
            else:
                pixels += bytes((row[at], row[at], row[at], 255))
    return bytes(pixels)


def region(width, pixels, left, top, region_width, region_height):
    """The RGBA bytes of a rectangle of a picture Width pixels wide."""
    out = bytearray()
    for y in range(top, top + region_height):
        start = (y * width + left) * 4
        out += pixels[start:start + region_width * 4]
    return bytes(out)
