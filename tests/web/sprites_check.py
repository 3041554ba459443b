#!/usr/bin/env python3
"""Every sprite in assets/sprites is well-formed XML (the browser's image decoder refuses anything else) and each
attribute the sprite scripts write has a value of its kind (tools/art/svg_check.py): sprites_check.py SPRITES."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
import svg_check  # noqa: E402


def main():
    folder = sys.argv[1]
    names = sorted(name for name in os.listdir(folder) if name.endswith(".svg"))
    bad = 0
    for name in names:
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            found = svg_check.faults(f.read())
        for fault in found:
            print("FAIL: %s: %s" % (name, fault))
        bad += bool(found)
    if not names:
        print("FAIL: no sprites in %s" % folder)
        return 1
    print("%d sprites checked, %d unsound" % (len(names), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
