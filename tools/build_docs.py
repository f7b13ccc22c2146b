#!/usr/bin/env python3
"""Builds the documentation site into build/docs/ and checks it.

    tools/build_docs.py [--zq1c BUILD/zq1c] [--out build/docs]

1. Copies docs/ into build/docs-src/ and writes the error index there: one page per error
   number, each the text of `zq1c --explain N`, and one per warning code, the text of
   `zq1 explain WNNN`, so the pages say what the tools say.
2. Builds the site with mkdocs in strict mode (a warning, such as a link to a page that
   does not exist, fails the build).
3. Checks every link of the built site: a link to a page of the site must reach an
   existing file, and a link to a place in a page (#anchor) an element with that id.
4. Compiles every example: a fenced block tagged `zq1` is a whole program and must compile;
   a block preceded by the line `<!-- zq1: error N -->` must give ERROR N instead. The
   README's blocks are compiled too. Each compile runs the real zq1c in a temporary folder.
Exit status 0 when everything holds, 1 otherwise, with each problem on its own line."""
import argparse, html.parser, os, pathlib, re, shutil, subprocess, sys, tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
HIGHEST_ERROR = 39


FIRST_WARNING = 101


def warning_pages(zq1, folder):
    """Writes errors/W101.md and on from `zq1 explain WNNN`, up to the first code that zq1
    does not know; returns the index's rows."""
    rows = []
    for number in range(FIRST_WARNING, FIRST_WARNING + 900):
        run = subprocess.run([zq1, "explain", f"W{number}"], capture_output=True, text=True)
        if run.returncode != 0:
            break
        title, _, body = run.stdout.partition("\n")
        (folder / f"W{number}.md").write_text(f"# {title}\n{body}")
        what = title.split(": ", 1)[1] if ": " in title else title
        rows.append(f"| [W{number}](W{number}.md) | {what} |")
    return rows


def error_pages(zq1c, zq1, folder):
    """Writes errors/index.md, errors/ERROR_N.md from the compiler's own explanations and
    errors/WNNN.md from the warnings' (`zq1 explain`)."""
    folder.mkdir(parents=True, exist_ok=True)
    rows = []
    for number in range(HIGHEST_ERROR + 1):
        text = subprocess.run([zq1c, "--explain", str(number)], capture_output=True,
                              text=True, check=True).stdout
        title, _, body = text.partition("\n")
        reserved = "reserved" in body.split("\n\n")[0].lower() and "This program" not in body
        (folder / f"ERROR_{number}.md").write_text(f"# {title}\n{body}")
        message = title.split(": ", 1)[1] if ": " in title else title
        rows.append(f"| [{number}](ERROR_{number}.md) | {message} |"
                    f"{' reserved: never given' if reserved else ''} |")
    warnings = warning_pages(zq1, folder)
    (folder / "index.md").write_text(
        "# Error and warning index\n\nEvery error the compiler can give, with what causes it, a hint, "
        "a program that gives it and the same program fixed. `zq1c --explain N` and `zq1 explain N` "
        "print the same text.\n\n"
        "| Error | Message | |\n|---|---|---|\n" + "\n".join(rows) + "\n\n"
        "## Warnings\n\nWhat `zq1 lint` reports of programs that compile but are probably wrong "
        "(see [the checks](../warnings.md)); `zq1 explain W104` prints the same text.\n\n"
        "| Warning | What |\n|---|---|\n" + "\n".join(warnings) + "\n")


class LinkReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.ids = [], set()

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            self.ids.add(attrs["id"])
        for key in ("href", "src"):
            if attrs.get(key) and tag in ("a", "img", "link", "script"):
                self.links.append(attrs[key])


def check_links(site):
    pages = {}
    for page in site.rglob("*.html"):
        reader = LinkReader()
        reader.feed(page.read_text(errors="replace"))
        pages[page.resolve()] = reader
    problems = []
    for page, reader in sorted(pages.items()):
        for link in reader.links:
            if re.match(r"^[a-z][a-z0-9+.-]*:", link) or link.startswith("//"):
                continue  # another site, mailto: and the like: not ours to check
            target, _, anchor = link.partition("#")
            base = site.resolve() if target.startswith("/") else page.parent
            target_path = (base / target.lstrip("/")).resolve() if target else page
            if target_path.is_dir():
                target_path = target_path / "index.html"
            if not target_path.exists():
                problems.append(f"{page.relative_to(site.resolve())}: link to a missing {link}")
            elif anchor and target_path.suffix == ".html":
                ids = pages.get(target_path.resolve())
                if ids is not None and anchor not in ids.ids:
                    problems.append(f"{page.relative_to(site.resolve())}: link to a missing place {link}")
    return problems


FENCE = re.compile(r"(?:^<!-- zq1: error (\d+) -->\n)?^```zq1[ \t]*\n(.*?)^```[ \t]*$", re.M | re.S)


def check_examples(zq1c, files):
    problems, count = [], 0
    for file in files:
        text = file.read_text()
        for match in FENCE.finditer(text):
            count += 1
            line = text.count("\n", 0, match.start()) + 1
            want = int(match.group(1)) if match.group(1) else None
            with tempfile.TemporaryDirectory() as folder:
                pathlib.Path(folder, "EXAMPLE.ZQ1").write_text(match.group(2))
                run = subprocess.run([zq1c, "EXAMPLE.ZQ1"], cwd=folder, capture_output=True,
                                     text=True)
            got = re.search(r"^ERROR (\d+):", run.stdout, re.M)
            got = int(got.group(1)) if got else None
            where = f"{file.relative_to(ROOT)}:{line}"
            if want is None and run.returncode != 0:
                problems.append(f"{where}: the example does not compile: {run.stdout.strip().splitlines()[-3:]}")
            elif want is not None and got != want:
                problems.append(f"{where}: the example should give ERROR {want}, gave {got}")
    return problems, count


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zq1c", default=str(ROOT / "build" / "zq1c"))
    ap.add_argument("--zq1", default=None, help="the front door, for the warnings' pages "
                    "(default: zq1 beside zq1c)")
    ap.add_argument("--out", default=str(ROOT / "build" / "docs"))
    args = ap.parse_args()
    args.zq1c = os.path.abspath(args.zq1c)  # the examples compile in folders of their own
    args.zq1 = os.path.abspath(args.zq1 or os.path.join(os.path.dirname(args.zq1c), "zq1"))
    out = pathlib.Path(args.out).resolve()
    source = out.parent / "docs-src"
    shutil.rmtree(source, ignore_errors=True)
    shutil.copytree(ROOT / "docs", source)
    error_pages(args.zq1c, args.zq1, source / "errors")
    config = (ROOT / "mkdocs.yml").read_text().replace("docs_dir: docs", f"docs_dir: {source}")
    config_file = out.parent / "mkdocs.yml"
    config_file.write_text(config)
    # Built beside its name and then put in place, so that a failed build leaves the old site.
    building = out.with_name(out.name + ".building")
    shutil.rmtree(building, ignore_errors=True)
    build = subprocess.run(["mkdocs", "build", "--strict", "--quiet", "-f", str(config_file),
                            "-d", str(building)], capture_output=True, text=True)
    if build.returncode != 0:
        sys.stderr.write(build.stdout + build.stderr)
        print("the site did not build")
        return 1
    problems = check_links(building)
    example_problems, examples = check_examples(
        args.zq1c, sorted((ROOT / "docs").rglob("*.md")) + [ROOT / "README.md"])
    problems += example_problems
    if problems:
        print("\n".join(problems))
        return 1
    shutil.rmtree(out, ignore_errors=True)
    building.rename(out)
    pages = sum(1 for _ in out.rglob("*.html"))
    print(f"The site is in {out}: {pages} pages, every link reached, {examples} examples compiled as marked.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
