#!/usr/bin/env python3
"""Writes every character the game can show: printable ASCII and Latin-1, and
each non-ASCII character of the content and game sources (texts, scene and UI
strings, settings). The browser build keeps only these glyphs of its fonts.

usage: font-chars.py OUT_FILE ROOT_DIR...
"""
import pathlib
import sys

SUFFIXES = {".cpp", ".h", ".txt", ".json", ".story", ".tutorial", ".credits", ""}


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    for root in sys.argv[2:]:
        for path in pathlib.Path(root).rglob("*"):
            if not path.is_file() or (path.suffix not in SUFFIXES and "texts" not in path.parts):
                continue
            try:
                text = path.read_text(encoding="utf-8")
            except UnicodeDecodeError as e:
                print(f"font-chars: {path} is not UTF-8 text: {e}", file=sys.stderr)
                return 1
            chars.update(ch for ch in text if ord(ch) >= 0x80 and ch.isprintable())
    out = pathlib.Path(sys.argv[1])
    out.write_text("".join(sorted(chars)), encoding="utf-8")
    print(f"font-chars: {len(chars)} characters")
    return 0


if __name__ == "__main__":
    sys.exit(main())
