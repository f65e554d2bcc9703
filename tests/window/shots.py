#!/usr/bin/env python3
"""The game's 480x272 PNG screenshots, compared by their pixels.

  shots.py same A B     A and B hold the same picture
  shots.py differ A B   A and B differ
  shots.py check A...   each is a 480x272 RGBA PNG of more than one colour
"""
import struct
import sys
import zlib


def decode(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour = header[:4]
    assert (width, height) == (480, 272), f"{path} is {width}x{height}"
    assert depth == 8 and colour == 6, f"{path}: expected 8-bit RGBA"
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return b"".join(rows)


def main(argv):
    command, paths = argv[1], argv[2:]
    pictures = [decode(path) for path in paths]
    if command == "check":
        for path, picture in zip(paths, pictures):
            colours = {picture[i:i + 4] for i in range(0, len(picture), 4)}
            assert len(colours) > 1, f"{path} is all one colour"
    elif command == "same":
        assert pictures[0] == pictures[1], f"{paths[0]} and {paths[1]} differ"
    elif command == "differ":
        assert pictures[0] != pictures[1], f"{paths[0]} and {paths[1]} are the same picture"
    else:
        raise SystemExit(f"unknown command {command}")


if __name__ == "__main__":
    try:
        main(sys.argv)
    except AssertionError as error:
        print(f"shots: {error}", file=sys.stderr)
        sys.exit(1)
