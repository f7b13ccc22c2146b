#!/usr/bin/env python3
"""Writes the benchmark's robot sources into a folder.

  TYPICAL.ZQ1   a robot as a player writes it, about 600 bytes
  BIG.ZQ1       code just below 32000 bytes: 2900 labels, 2900 variables, 2900 jumps
  S20K.ZQ1, S200K.ZQ1, S2M.ZQ1
                20,000, 200,000 and 2,000,000 lines of one shape: three quarters header
                (comments, blank lines, repeated side and COLOR directives, % remarks),
                then a code section of simple statements with comments between them

Usage: gen_sources.py FOLDER [--only NAME ...]
"""
import argparse
import os

TYPICAL = """\
// Sentinel: holds its ground, turns on the spot and fires at whatever it sees.
ROBOT "Sentinel"
AUTHOR "bench"
COLOR C02020
FRONT GUN
RIGHT EYE
LEFT EYE
% a plain square picture
IMAGE FFFF 8001 8001 8001 8001 8001 8001 8001
IMAGE 8001 8001 8001 8001 8001 8001 8001 FFFF

START:
        SHOTS = 0
SCAN:   RADAR FRONT
        IF R>0: FIRE        // something is ahead
        RADAR RIGHT
        IF R>0: TURN
        LEFT
        GOTO SCAN
TURN:   RIGHT
        GOTO SCAN
FIRE:   SHOT 3
        SHOTS = SHOTS + 1
        SAY "hits &SHOTS so far"
        GOTO SCAN
"""

# The header repeats these 12 lines; {k} is the repetition's number.
HEADER_UNIT = [
    "// Header note {k}: the directives below set the colour and the four sides again",
    "",
    "COLOR {color}",
    "FRONT GUN",
    "% remark {k}: a later directive replaces an earlier one of the same kind",
    "RIGHT EYE        % the right side looks",
    "",
    "   // {k}: the back and the left side",
    "BACK EYE",
    "LEFT GUN",
    "COLOR 20C040     // the body colour once more",
    "% {k}",
]

# The code section repeats these 20 lines. Only the one command emits code (one byte), so
# that 2,000,000 lines still stay below the 32000 bytes a robot may have; the other
# statements are labels and assignments of a name to itself, which emit nothing.
CODE_UNIT = [
    "// step {k}: one command, then statements that keep every value",
    "L{k}:",
    "        {command}",
    "        CNT = CNT       // keeps its value",
    "",
    "% remark {k}: nothing below moves the robot",
    "        SIDE=SIDE",
    "M{k}:   CNT=CNT; SIDE=SIDE",
    "        // the same names again",
    "        A = A",
    "N{k}:",
    "        B=B   % and the second register",
    "",
    "// {k}: a label and two statements on one line",
    "P{k}:   C=C; CNT = CNT",
    "        SIDE = SIDE",
    "% {k} done",
    "        A=A; B=B; C=C",
    "",
    "Q{k}:",
]
ONE_BYTE_COMMANDS = ["STEP", "LEFT", "RIGHT", "SPY", "NOP"]


def write_typical(path):
    with open(path, "w") as out:
        out.write(TYPICAL)


def write_big(path):
    """2900 blocks of a label, a new variable and a jump to the next label: 11 bytes each."""
    blocks = 2900
    with open(path, "w") as out:
        out.write('ROBOT "BIG"\nAUTHOR "BENCH"\nSTART:\n')
        out.writelines(f"L{i}: V{i} = {i}; GOTO L{i + 1}\n" for i in range(blocks))
        out.write(f"L{blocks}: END\n")


def unit_lines(unit, count, **fields):
    """The first `count` lines of `unit` repeated, numbered by repetition."""
    size = len(unit)
    for n in range(count):
        k, i = divmod(n, size)
        yield unit[i].format(k=k, **{name: f(k) for name, f in fields.items()})


def write_stress(path, lines):
    header = lines * 3 // 4
    code = lines - header
    with open(path, "w") as out:
        out.write('ROBOT "STRESS"\nAUTHOR "BENCH"\n')
        head = unit_lines(HEADER_UNIT, header - 2, color=lambda k: f"{k * 2654435761 % 0x1000000:06X}")
        out.writelines(line + "\n" for line in head)
        out.write("START:\n")
        body = unit_lines(CODE_UNIT, code - 2, command=lambda k: ONE_BYTE_COMMANDS[k % 5])
        out.writelines(line + "\n" for line in body)
        out.write("        END\n")


SOURCES = {
    "TYPICAL.ZQ1": write_typical,
    "BIG.ZQ1": write_big,
    "S20K.ZQ1": lambda path: write_stress(path, 20_000),
    "S200K.ZQ1": lambda path: write_stress(path, 200_000),
    "S2M.ZQ1": lambda path: write_stress(path, 2_000_000),
}


def main_write(folder, names=SOURCES):
    os.makedirs(folder, exist_ok=True)
    for name in names:
        SOURCES[name](os.path.join(folder, name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--only", nargs="*", choices=sorted(SOURCES), default=sorted(SOURCES))
    args = parser.parse_args()
    main_write(args.folder, args.only)


if __name__ == "__main__":
    main()
