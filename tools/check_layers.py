#!/usr/bin/env python3
"""Fails when a file includes a project header of a higher layer. Layers, lowest first:
base, text store, compile state and errors (driver/), phases (preproc/, compiler/,
output/), the library's interface (zq1c.h, api/), tools (driver/main.cpp and every
other folder). Tests may include anything."""
import pathlib, re, sys

LAYERS = [("base/", 0), ("textlist/", 1), ("driver/main.cpp", 5), ("driver/", 2),
          ("preproc/", 3), ("compiler/", 3), ("output/", 3), ("zq1c.h", 4), ("api/", 4)]
NAMES = ["base", "text store", "compile state", "phases", "library interface", "tools"]


def layer(path):
    return next((level for prefix, level in LAYERS if path.startswith(prefix)), 5)


src = pathlib.Path(__file__).resolve().parent.parent / "src"
wrong = []
for file in sorted(src.rglob("*")):
    path = file.relative_to(src).as_posix()
    if file.suffix not in (".h", ".cpp") or path.endswith("_test.cpp") or "test" in file.stem:
        continue
    for included in re.findall(r'^#include "([^"]+)"', file.read_text(), re.M):
        if (src / included).exists() and layer(included) > layer(path):
            wrong.append(f"{path} ({NAMES[layer(path)]}) includes {included} "
                         f"({NAMES[layer(included)]})")
print("\n".join(wrong) or "Layers point one way.")
sys.exit(1 if wrong else 0)
