#!/usr/bin/env python3
"""Writes assets/tables/skills.json and achievements.json from the records in this folder.

Run it after editing a record: python3 tools/tablegen/generate.py. Then build/tablecheck and
build/tablecheck --coverage must both be quiet. The JSON is committed; this script is how it is written.
"""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))

from meta_tables import ACHIEVEMENTS, BOOKS, CURSES  # noqa: E402
from shop_skills import SKILLS  # noqa: E402

TABLES = pathlib.Path(__file__).resolve().parents[2] / "assets" / "tables"


def write(name, records):
    text = json.dumps(records, ensure_ascii=False, indent=2) + "\n"
    (TABLES / name).write_text(text, encoding="utf-8")
    print(f"{name}: {len(records)} records")


def main():
    write("skills.json", BOOKS + SKILLS + CURSES)
    write("achievements.json", ACHIEVEMENTS)


if __name__ == "__main__":
    main()
