"""Draws the programs' artwork into the build tree.

    generate.py --skin DIR --pictures DIR --animations DIR [--list]

--skin        the language folder: the installer's skin bitmaps, and their
              16-colour twins in its sub-folder "16"
--pictures    the pictures compiled into the programs' resources, and
              "pictures.rc", which names each of them as a BITMAP resource
              (the file name in capitals, without ".bmp")
--animations  the progress animations "copy.avi" and "16copy.avi"
--list        print the paths of the files it would write, one a line, and
              write nothing

Every picture is a BMP file: 24 bits per pixel, or 4 bits per pixel in the 16
VGA colours for a 16-colour twin. Shaped pictures and tick strips mark their
transparent pixels with magenta (255, 0, 255), the colour of their bottom-left
pixel.
"""

import argparse
import os
import sys

# The generator runs from the source tree, which it must leave as it is.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import avi  # noqa: E402
import dib  # noqa: E402
import pictures as p  # noqa: E402
from theme import SIXTEEN_COLOUR, TRUE_COLOUR  # noqa: E402

MAIN_BUTTONS = [
    ("go", "GO", p.MAIN_GO, p.BUTTON_STATES),
    ("cancel", "Cancel", p.MAIN_CANCEL, p.BUTTON_STATES),
    ("pause", "Pause", p.MAIN_GO, ("n", "o", "d")),
    ("continue", "Continue", p.MAIN_GO, ("n", "o", "d")),
]
DIALOG_BUTTONS = [
    ("cfg_yes", "Yes", p.DIALOG_YES),
    ("cfg_no", "No", p.DIALOG_NO),
    ("cfg_ok", "OK", p.DIALOG_OK),
]
CHROME_STATES = (("up", "n"), ("over", "o"), ("down", "d"))


def _bitmap(draw):
    return lambda t: dib.bmp_bytes(draw(t), 4 if t is SIXTEEN_COLOUR else 24)


def skin_files():
    """(relative path, theme, make) for the language folder."""
    files = []
    for name, word, position, states in MAIN_BUTTONS:
        for state in states:
            files.append(("%s_%s.bmp" % (name, state),
                          _bitmap(lambda t, w=word, pos=position, s=state: p.main_button(t, pos, w, s))))
    for name, word, position in DIALOG_BUTTONS:
        for state in ("n", "o", "d"):
            files.append(("%s_%s.bmp" % (name, state),
                          _bitmap(lambda t, w=word, pos=position, s=state: p.dialog_button(t, pos, w, s))))
    out = [(name, TRUE_COLOUR, make) for name, make in files]
    out += [("16/" + name, SIXTEEN_COLOUR, make) for name, make in files]
    return out


def picture_files():
    """(file name, theme, make) of the embedded pictures; each picture with a
    16-colour twin ends in "16"."""
    twins = [
        ("main_bg", _bitmap(p.main_background)),
        ("message_bg", _bitmap(p.message_background)),
        ("wizard", _bitmap(p.wizard_picture)),
        ("logo", _bitmap(p.product_logo)),
        ("dialog_bg", _bitmap(p.dialog_background)),
    ]
    for look, state in CHROME_STATES:
        twins.append(("mini_" + look, _bitmap(lambda t, s=state: p.main_chrome_button(t, "minimise", s))))
        twins.append(("close_" + look, _bitmap(lambda t, s=state: p.main_chrome_button(t, "close", s))))
        twins.append(("dialog_close_" + look, _bitmap(lambda t, s=state: p.dialog_close_button(t, s))))
    out = []
    for stem, make in twins:
        out.append((stem + ".bmp", TRUE_COLOUR, make))
        out.append((stem + "16.bmp", SIXTEEN_COLOUR, make))
    # The installer's list: image 0 unticked, 1 ticked. The file-list
    # generator's tree: image 0 unused, 1 unticked, 2 ticked.
    out.append(("ticks.bmp", TRUE_COLOUR, _bitmap(lambda t: p.tick_strip(t, [False, True]))))
    out.append(("tabulon_states.bmp", TRUE_COLOUR, _bitmap(lambda t: p.tick_strip(t, [None, False, True]))))
    return out


def animation_files():
    return [
        ("copy.avi", TRUE_COLOUR, lambda t: avi.avi_bytes(p.animation_frames(t), 8, 10)),
        ("16copy.avi", SIXTEEN_COLOUR, lambda t: avi.avi_bytes(p.animation_frames(t), 4, 10)),
    ]


def resource_script(picture_dir, names):
    lines = ["// Made by artwork/generate.py: every embedded picture as a BITMAP resource.", ""]
    for name in names:
        stem = name[:-len(".bmp")]
        path = (picture_dir.rstrip("/\\") + "/" + name).replace("\\", "/")
        lines.append('%s BITMAP "%s"' % (stem.upper(), path))
    return ("\n".join(lines) + "\n").encode("ascii")


def plan(args):
    """[(path, make bytes)] of everything to write."""
    work = []
    for folder, files in ((args.skin, skin_files()), (args.pictures, picture_files()),
                          (args.animations, animation_files())):
        for name, t, make in files:
            work.append((folder.rstrip("/\\") + "/" + name, lambda make=make, t=t: make(t)))
    names = [name for name, _, _ in picture_files()]
    work.append((args.pictures.rstrip("/\\") + "/pictures.rc", lambda: resource_script(args.pictures, names)))
    return work


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--skin", required=True)
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--animations", required=True)
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    work = plan(args)
    if args.list:
        print("\n".join(path for path, _ in work))
        return 0
    for path, make in work:
        data = make()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
