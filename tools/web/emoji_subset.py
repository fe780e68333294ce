#!/usr/bin/env python3
"""Cuts the colour emoji font down to the glyphs the game names ("emoji:1F480", "emoji:2694-FE0F")
in its data and code, for the browser build, where every megabyte is downloaded. When nothing
names one, no emoji font is packed (OUT is removed) and the game draws no emoji.
Usage: emoji_subset.py FONT OUT FOLDER...
"""
import os
import pathlib
import re
import sys

from fontTools import subset

PATTERN = re.compile(r"emoji:([0-9A-Fa-f]{2,6}(?:[-_][0-9A-Fa-f]{2,6})*)")


def main():
    font, out, *folders = sys.argv[1:]
    codes = set()
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.is_file() and path.suffix in {".json", ".cpp", ".h"}:
                for match in PATTERN.finditer(path.read_text(encoding="utf-8", errors="ignore")):
                    for part in re.split(r"[-_]", match.group(1)):
                        codes.add(int(part, 16))
    if not codes:
        if os.path.exists(out):
            os.remove(out)
        print("no emoji named: no emoji font packed")
        return
    options = subset.Options()
    options.layout_features = ["*"]
    options.notdef_outline = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codes))
    subsetter.subset(loaded)
    subset.save_font(loaded, out, options)
    print(f"{len(codes)} code points kept in {out}")


if __name__ == "__main__":
    main()
