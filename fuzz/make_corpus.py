#!/usr/bin/env python3
"""Regenerates the seed corpus fuzz/corpus/compile/ from the example robots and the ZQ1
texts in the tests, in the input layout of fuzz/compile_fuzz.cpp: a settings byte, the
source, then each include file as its name, a line feed and its content, all separated
by the line ----8<----.

  fuzz/make_corpus.py                      every seed into fuzz/corpus/compile/
  fuzz/make_corpus.py FUZZER               only the seeds that add coverage, chosen by
                                           the fuzz target FUZZER (build-fuzz/fuzz/compile_fuzz)
"""
import hashlib
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus" / "compile"
SEPARATOR = b"\n----8<----\n"
ALL_OUTPUTS = 0x07  # -p -l -d
MINIMAL_HEADER = 'ROBOT "R"\nAUTHOR "A"\nSTART:\n'
MAX_SEED = 4096  # libFuzzer's usual longest input

C_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", '"': '"', "'": "'"}


def unescape(body):
    out, i = [], 0
    while i < len(body):
        if body[i] == "\\" and i + 1 < len(body):
            nxt = body[i + 1]
            if nxt == "x":
                digits = re.match(r"[0-9A-Fa-f]{1,2}", body[i + 2:]).group(0)
                out.append(chr(int(digits, 16)))
                i += 2 + len(digits)
                continue
            out.append(C_ESCAPES.get(nxt, nxt))
            i += 2
            continue
        out.append(body[i])
        i += 1
    return "".join(out)


LITERAL = re.compile(r'R"\((.*?)\)"|"((?:[^"\\\n]|\\.)*)"', re.S)
BETWEEN_PIECES = re.compile(r"\s*")


def string_literals(text):
    """Every C++ string literal of a file, with adjacent pieces joined."""
    literals, joined, end = [], None, -1
    for match in LITERAL.finditer(text):
        piece = match.group(1) if match.group(1) is not None else unescape(match.group(2))
        if joined is not None and BETWEEN_PIECES.fullmatch(text, end, match.start()):
            joined += piece
        else:
            if joined is not None:
                literals.append(joined)
            joined = piece
        end = match.end()
    if joined is not None:
        literals.append(joined)
    return literals


def seed(source, includes=()):
    data = bytes([ALL_OUTPUTS]) + source.encode("latin-1")
    for name, content in includes:
        data += SEPARATOR + name.encode("latin-1") + b"\n" + content.encode("latin-1")
    return data


def example_seeds():
    examples = ROOT / "examples"
    for path in sorted(examples.glob("*.ZQ1")):
        source = path.read_text(encoding="latin-1")
        names = re.findall(r"^\s*\+(.+?)\s*$", source, re.M)[:2]
        includes = [(n, (examples / n).read_text(encoding="latin-1")) for n in names if (examples / n).exists()]
        yield seed(source, includes)


def test_seeds():
    files = sorted(ROOT.glob("tests/*.cpp")) + sorted(ROOT.glob("src/*/*_test.cpp"))
    for path in files:
        for literal in string_literals(path.read_text(encoding="latin-1")):
            upper = literal.upper()
            if "START:" in upper or "MAIN()" in upper:
                if "\n" in literal:
                    yield seed(literal)  # a whole program
            elif path.parent.name in ("compiler", "preproc") and 3 <= len(literal) <= 200 and "\n" not in literal:
                yield seed(MINIMAL_HEADER + literal + "\n")  # one statement of the code section


def write_seeds(folder, seeds):
    for data in seeds:
        (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def main():
    seeds = {s for s in list(example_seeds()) + list(test_seeds()) if len(s) <= MAX_SEED}
    CORPUS.mkdir(parents=True, exist_ok=True)
    for old in CORPUS.iterdir():
        old.unlink()
    if len(sys.argv) > 1:
        with tempfile.TemporaryDirectory() as candidates:
            write_seeds(pathlib.Path(candidates), seeds)
            fuzzer = str(pathlib.Path(sys.argv[1]).resolve())
            subprocess.run([fuzzer, "-merge=1", str(CORPUS), candidates], check=True, cwd=candidates,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    else:
        write_seeds(CORPUS, seeds)
    count = len(list(CORPUS.iterdir()))
    print(f"{count} of {len(seeds)} seeds in {CORPUS.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
