#!/usr/bin/env python3
"""Cases of tools/layering.py over small source trees made for each case."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parent / "layering.py"
ARCHITECTURE = """# Notes

## The order of the folders

```
low     the bottom
mid     the middle
high    the top
main.cpp
```

## Next
"""
CLEAN = {
    "low/Base.h": "// base\n#pragma once\nclass Base { int Size() const; };\n",
    "low/Base.cpp": '#include "low/Base.h"\n#include <vector>\nint Base::Size() const { return 0; }\n',
    "mid/Unit.h": '#pragma once\n#include "low/Base.h"\nstruct Unit {};\n',
    "high/Hub.cpp": '#include "mid/Unit.h"\n#include "Generated.h"\n',
    "main.cpp": '#include "high/Hub.cpp"\n',
}


def run(files: dict) -> tuple[int, str]:
    with tempfile.TemporaryDirectory() as top:
        root = pathlib.Path(top)
        (root / "docs").mkdir()
        (root / "docs" / "architecture.md").write_text(ARCHITECTURE)
        for name, text in {**CLEAN, **files}.items():
            path = root / "src" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, str(CHECK), "--root", str(root)], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class LayeringTest(unittest.TestCase):
    def test_violations(self):
        cases = [
            ("clean tree", {}, 0, "no violation"),
            ("include from above", {"low/Base.cpp": '#include "low/Base.h"\n\n#include "high/Hub.cpp"\n'}, 1,
             'src/low/Base.cpp:3: includes "high/Hub.cpp", from high, above low'),
            ("folders including each other", {"low/Base.cpp": '#include "mid/Unit.h"\n'}, 1,
             "(and they include each other)"),
            ("unlisted folder", {"other/Thing.h": "#pragma once\n"}, 1, "src/other/Thing.h: its folder is not"),
            ("members in two folders", {"mid/Base_more.cpp": "int Base::Count() { return 1; }\n"}, 1,
             "src/mid/Base_more.cpp:1: Base's members are defined in low, mid"),
            ("static member in another folder", {"high/BaseData.cpp": "float Base::scale = 1.0f;\n"}, 1,
             "Base's members are defined in low, high"),
        ]
        for name, files, code, text in cases:
            with self.subTest(name):
                rc, out = run(files)
                self.assertEqual(rc, code, out)
                self.assertIn(text, out)

    def test_calls_and_comments_are_not_definitions(self):
        rc, out = run({"mid/Use.cpp": "// Base::Size() is asked below\nconst int kSize = Base::Size();\n"
                                      "void Use() {\n  Base::Size();\n}\n"})
        self.assertEqual(rc, 0, out)


if __name__ == "__main__":
    unittest.main()
