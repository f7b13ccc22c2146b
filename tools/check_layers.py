#!/usr/bin/env python3
"""Fails when a file includes a project header it may not. Three tables say what may be
included:
- LAYERS, lowest first: base, the language's facts, the reading of source text (syntax/,
  which works on plain text and so needs no text store), the text store, the compile
  state and errors (driver/), the phases, the library's interface (zq1c.h, api/), tools.
  A file may include its own layer and those below it.
- PHASES: the phases sit side by side and never include each other; what one hands to
  the next (the preprocessed program, the robot header, the compiled code, the symbols)
  is declared below them, in driver/.
- TOOL_INCLUDES: the only folders a tool folder may include besides its own.
Tests (files ending in _test.cpp, and the helpers of tests in a testing/ folder or named
*_test_helpers.h) may include anything; any other file is checked, whatever its name."""
import pathlib, re, sys

# Path prefix -> layer; the first prefix that matches decides, anything else is a tool.
LAYERS = [("base/", 0), ("language/", 1), ("syntax/", 2), ("textlist/", 3), ("driver/", 4),
          ("preproc/", 5), ("compiler/", 5), ("output/", 5), ("zq1c.h", 6), ("zq1c_widths.h", 6),
          ("widths/", 6), ("api/", 6)]
NAMES = ["base", "language", "syntax", "text store", "compile state", "phases",
         "library interface", "tools"]

PHASES = ("preproc/", "compiler/", "output/")

# Tool folder -> the header prefixes it may include besides its own folder.
TOOL_INCLUDES = {
    "inspect/": ("zq1c.h", "syntax/", "language/", "base/"),
    "lsp/": ("zq1c.h", "zq1c_widths.h", "syntax/", "language/", "base/", "lint/", "format/", "fixes/"),
    "cli/": ("zq1c.h", "syntax/", "language/", "base/"),
    "format/": ("zq1c.h", "zq1c_widths.h", "syntax/", "language/", "base/"),
    # The quick fixes, for the editor server and the playground: the formatter writes a
    # refused line, the checks give and prove the warnings' fixes.
    "fixes/": ("zq1c.h", "syntax/", "language/", "base/", "lint/", "format/format.h"),
    "zq1/": ("zq1c.h", "syntax/", "language/", "base/", "cli/", "lint/", "format/"),
    # The checks read the flattened program with the compiler's own readers of
    # statements, operators, names and numbers, so that they read it as the compiler does.
    "lint/": ("zq1c.h", "language/", "base/", "syntax/", "compiler/semicolon_label_split.h",
              "compiler/expression_operators.h", "compiler/operands.h"),
}


def layer(path):
    return next((level for prefix, level in LAYERS if path.startswith(prefix)), len(NAMES) - 1)


def layer_problem(path, included):
    if layer(included) > layer(path):
        return f"({NAMES[layer(path)]}) includes {included} ({NAMES[layer(included)]})"
    return None


def phase_problem(path, included):
    phase = next((p for p in PHASES if path.startswith(p)), None)
    other = next((p for p in PHASES if included.startswith(p)), None)
    if not phase or not other or other == phase:
        return None
    return f"includes {included}: phases do not include each other"


def tool_problem(path, included):
    folder = path.split("/")[0] + "/"
    allowed = TOOL_INCLUDES.get(folder)
    if allowed is None or included.startswith(folder) or included.startswith(allowed):
        return None
    return f"includes {included}; {folder} may include only " + ", ".join(allowed)


def is_test(path):
    return (path.endswith("_test.cpp") or path.endswith("_test_helpers.h")
            or "/testing/" in path)


src = pathlib.Path(__file__).resolve().parent.parent / "src"
wrong = []
for file in sorted(src.rglob("*")):
    path = file.relative_to(src).as_posix()
    if file.suffix not in (".h", ".cpp") or is_test(path):
        continue
    for included in re.findall(r'^#include "([^"]+)"', file.read_text(), re.M):
        if not (src / included).exists():
            continue
        for check in (layer_problem, phase_problem, tool_problem):
            if problem := check(path, included):
                wrong.append(f"{path} {problem}")
print("\n".join(wrong) or "Layers point one way.")
sys.exit(1 if wrong else 0)
