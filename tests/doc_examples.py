#!/usr/bin/env python3
"""doc_examples.py ROOT BUILD: runs every example that the README, the guides
and the manual pages quote, and compares what it prints with the quote.

An example is a fenced ```console block in Markdown (indented too, in a list
item), or an .EX/.EE block in a manual page: each line "$ COMMAND" is run by bash, in order, in an empty
folder of the block's own, with BUILD first on PATH and as build/ there, and
the lines after it, up to the next "$ ", are what it prints on standard
output and standard error together. A
quoted line "..." alone stands for any lines, up to the next quoted line that
matches; a quoted line that ends in "..." matches a line that starts with
what comes before it.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

TIMEOUT_S = 60


def man_text(line):
    """A manual page's line as the reader sees it."""
    for escape, plain in (("\\(aq", "'"), ("\\-", "-"), ("\\e", "\\"), ("\\&", "")):
        line = line.replace(escape, plain)
    return line


def examples(path):
    """The file's blocks, each a list of (line number, command, quoted lines)."""
    is_man = path.endswith(".in")
    opens, closes = (r"^\.EX\b", r"^\.EE\b") if is_man else (r"^ *```console\s*$", r"^ *```\s*$")
    found = []
    inside = False
    indent = 0
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            line = line.rstrip("\n")
            if not inside:
                inside = re.match(opens, line) is not None
                if inside:
                    indent = len(line) - len(line.lstrip(" "))  # the fence's, taken off each line
                    found.append([])
                continue
            if re.match(closes, line):
                inside = False
                continue
            line = man_text(line) if is_man else line[indent:] if line.startswith(" " * indent) else line
            if line.startswith("$ "):
                found[-1].append((number, line[2:], []))
            elif found[-1]:
                found[-1][-1][2].append(line)
    return found


def matches(quoted, printed):
    """Whether the printed lines are what the quote says, as the module's text reads."""
    at = 0
    skipping = False
    for want in quoted:
        if want == "...":
            skipping = True
            continue
        fits = (lambda got: got.startswith(want[:-3])) if want.endswith("...") else (
            lambda got: got == want)
        while at < len(printed) and skipping and not fits(printed[at]):
            at += 1
        if at == len(printed) or not fits(printed[at]):
            return False
        at += 1
        skipping = False
    return skipping or at == len(printed)


def main():
    root, build = sys.argv[1], os.path.abspath(sys.argv[2])
    files = [os.path.join(root, "README.md")] + sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    files += sorted(glob.glob(os.path.join(root, "man", "*.in")))
    passed = failed = 0
    env = dict(os.environ, PATH=build + os.pathsep + os.environ.get("PATH", ""), LC_ALL="C")
    for path in files:
        for block in examples(path):
            with tempfile.TemporaryDirectory() as folder:
                os.symlink(build, os.path.join(folder, "build"))
                for number, command, quoted in block:
                    where = f"{os.path.relpath(path, root)}:{number}"
                    run = subprocess.run(["bash", "-c", command], cwd=folder, env=env,
                                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                         timeout=TIMEOUT_S, check=False)
                    printed = run.stdout.decode("utf-8", "replace").splitlines()
                    if matches(quoted, printed):
                        passed += 1
                        print(f"ok: {where}: {command}")
                    else:
                        failed += 1
                        print(f"FAIL: {where}: {command}\n  quoted:\n    " +
                              "\n    ".join(quoted) + "\n  printed:\n    " +
                              "\n    ".join(printed[:20]))
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
