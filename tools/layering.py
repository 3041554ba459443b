#!/usr/bin/env python3
"""Holds src/ to the folder order of docs/architecture.md.

Fails, naming file and line, when a folder includes one that sits above it (and says when the two include each
other), when a file sits in a folder the order does not list, and when one class has member definitions in more
than one folder.

Usage: layering.py [--root DIR]   (DIR: the repository's top, by default the parent of tools/)
"""

import argparse
import pathlib
import re
import sys
from collections import defaultdict

ORDER_HEADING = "## The order of the folders"
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
CLASS_DECL = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)\b")
# A member defined at namespace scope: "Type Class::Name(" or "Type Class::name = / { / ;" for static data.
MEMBER_DEF = re.compile(r"(?:^|[\s*&>])((?:[A-Za-z_]\w*::)+)(~?[A-Za-z_]\w*|operator\W+?)\s*(\(|=|\{|;)")


def read_order(architecture: pathlib.Path) -> list[str]:
    """The folders under the heading's first fenced block, lowest first: the first word of each line."""
    lines = architecture.read_text(encoding="utf-8").splitlines()
    try:
        start = lines.index(ORDER_HEADING)
    except ValueError:
        sys.exit(f"{architecture}: no '{ORDER_HEADING}' section")
    order, inside = [], False
    for line in lines[start + 1:]:
        if line.startswith("```"):
            if inside:
                break
            inside = True
        elif inside and line.strip():
            order.append(line.split()[0])
        elif not inside and line.startswith("## "):
            break
    if not order:
        sys.exit(f"{architecture}: the '{ORDER_HEADING}' section has no fenced list of folders")
    return order


def folder_of(relative: pathlib.PurePosixPath, order: list[str]) -> str | None:
    """The longest listed folder holding the file (a file at the top of src/ is listed by its own name)."""
    text = relative.as_posix()
    if text in order:
        return text
    best = None
    for folder in order:
        if text.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def strip_comments(text: str) -> str:
    """The text with comments and string literals blanked, line breaks kept so line numbers hold."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == '"' or c == "'":
            if c == '"' and text[max(0, i - 1)] == "R":
                m = re.match(r'R"([^(]*)\(', text[i - 1:])
                if m:
                    end = text.find(")" + m.group(1) + '"', i)
                    end = n if end < 0 else end + len(m.group(1)) + 2
                    out.append('""' + "\n" * text.count("\n", i, end))
                    i = end
                    continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def scan(root: pathlib.Path, order: list[str]):
    src = root / "src"
    rank = {folder: i for i, folder in enumerate(order)}
    files = sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())
    problems = []
    includes = defaultdict(list)   # (from folder, to folder) -> ["file:line"]
    texts = {}
    for path in files:
        relative = pathlib.PurePosixPath(path.relative_to(src).as_posix())
        folder = folder_of(relative, order)
        if folder is None:
            problems.append(f"src/{relative}: its folder is not in the order of docs/architecture.md")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        texts[path] = (folder, text)
        for number, line in enumerate(text.splitlines(), start=1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = src / m.group(1)
            if not target.is_file():
                target = path.parent / m.group(1)
            if not target.is_file():
                continue   # a system or generated header
            to = folder_of(pathlib.PurePosixPath(target.resolve().relative_to(src.resolve()).as_posix()), order)
            if to is not None and to != folder:
                includes[(folder, to)].append(f"src/{relative}:{number}: includes \"{m.group(1)}\"")
    for (low, high), where in sorted(includes.items()):
        if rank[high] <= rank[low]:
            continue
        back = " (and they include each other)" if (high, low) in includes else ""
        for place in where:
            problems.append(f"{place}, from {high}, above {low}{back}")

    classes = set()
    for folder, text in texts.values():
        classes.update(CLASS_DECL.findall(strip_comments(text)))
    definitions = defaultdict(lambda: defaultdict(list))   # class -> folder -> ["file:line"]
    for path, (folder, text) in texts.items():
        for number, line in enumerate(strip_comments(text).splitlines(), start=1):
            if line[:1] in ("", " ", "\t", "{", "}", "#"):
                continue   # definitions stand at the start of a line; anything indented is inside a body
            m = MEMBER_DEF.search(line)
            if m is None or re.search(r"[=(]|^return\b", line[:m.start(1)]):
                continue   # no qualified name, or one that is called or assigned rather than defined
            owner = m.group(1).rstrip(":").split("::")[-1]
            if owner in classes:
                definitions[owner][folder].append(f"src/{path.relative_to(src).as_posix()}:{number}")
    for owner, folders in sorted(definitions.items()):
        if len(folders) < 2:
            continue
        names = ", ".join(sorted(folders, key=rank.get))
        for folder in sorted(folders, key=rank.get):
            problems.append(f"{folders[folder][0]}: {owner}'s members are defined in {names} "
                            f"({len(folders[folder])} in {folder})")
    return problems


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    order = read_order(args.root / "docs" / "architecture.md")
    problems = scan(args.root, order)
    for message in problems:
        print(f"error: {message}")
    if problems:
        print(f"layering: {len(problems)} violations of the folder order")
        return 1
    print(f"layering: {len(order)} folders in order, no violation")
    return 0


if __name__ == "__main__":
    sys.exit(main())
