#!/usr/bin/env python3
"""The browser build's fonts, cut down to the glyphs the game can draw (pyftsubset, Debian's fonttools).

    subset-fonts.py --from FONT_DIR --to OUT_DIR --text-from DIR [--text-from DIR...] FONT.ttf [FONT.ttf...]

The game's text is all in its sources and data (the labels, captions, the levels' letters and
words, the meanings): every character of every UTF-8 file under the --text-from directories is
kept, with printable ASCII, Latin-1 and the common typographic punctuation besides, so that a text
added later in those ranges draws before the fonts are cut again. Outlines, hinting and kerning
are kept as they are, so every kept glyph draws exactly as from the whole font; the files stay
TrueType, which the game's FreeType reads as it is (it is built without the Brotli that WOFF2 needs,
and the site is served Brotli-compressed anyway).
"""
import argparse
import pathlib
import subprocess
import sys
import tempfile

ALWAYS = [chr(c) for c in range(0x20, 0x7F)] + [chr(c) for c in range(0xA0, 0x100)] + list("–—‘’“”…•×→←")


def characters(directories):
    found = set(ALWAYS)
    for directory in directories:
        for path in sorted(pathlib.Path(directory).rglob("*")):
            if not path.is_file():
                continue
            try:
                found.update(path.read_text(encoding="utf-8"))
            except (UnicodeDecodeError, OSError):
                continue  # not text: pictures, sounds
    return "".join(sorted(c for c in found if c.isprintable()))


def subset(source, target, text_file):
    subprocess.run(["pyftsubset", str(source), f"--output-file={target}", f"--text-file={text_file}",
                    "--layout-features=*", "--legacy-kern", "--name-IDs=*", "--name-languages=*",
                    "--notdef-outline", "--drop-tables+=FFTM"], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--from", dest="source", required=True, type=pathlib.Path)
    parser.add_argument("--to", dest="target", required=True, type=pathlib.Path)
    parser.add_argument("--text-from", action="append", required=True)
    parser.add_argument("fonts", nargs="+")
    args = parser.parse_args()
    args.target.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as text:
        text.write(characters(args.text_from))
        text.flush()
        for font in args.fonts:
            subset(args.source / font, args.target / font, text.name)


if __name__ == "__main__":
    try:
        main()
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"subset-fonts.py: {error}")
