#!/usr/bin/env python3
"""Compares the page lines of two layouts of the same reports, as
scripts/page-lines.sh writes them (one file per report), and names every page
that changes.

    scripts/compare-page-lines.py BEFORE-FOLDER AFTER-FOLDER

For each report whose files differ it prints the report's name, then each run
of pages that differ, by their numbers before and after, with the first lines
that differ. Pages are matched by what they hold, so a change that moves
lines to another page names that page and the pages after it up to the first
that is the same again. The exit status is 1 when any report differs."""

import difflib
import pathlib
import sys


def pages(path):
    """The pages of a file: each a list of its lines, its "Page n" line left
    out (a page's number changes when a page before it comes or goes)."""
    result = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("Page "):
            result.append([line.split(" ", 2)[2]])  # the orientation and size
        elif result:
            result[-1].append(line)
    return result


def first_difference(before, after):
    for a, b in zip(before, after):
        if a != b:
            return f"      - {a}\n      + {b}"
    longer, sign = (before, "-") if len(before) > len(after) else (after, "+")
    return f"      {sign} {longer[min(len(before), len(after))]}"


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    before_folder, after_folder = map(pathlib.Path, sys.argv[1:])
    differing = 0
    names = sorted(p.name for p in before_folder.glob("*.txt"))
    for name in names:
        after_path = after_folder / name
        if not after_path.exists():
            print(f"{name}: missing after")
            differing += 1
            continue
        before, after = pages(before_folder / name), pages(after_path)
        if before == after:
            continue
        differing += 1
        print(f"{name}: {len(before)} pages before, {len(after)} after")
        matcher = difflib.SequenceMatcher(a=[tuple(p) for p in before], b=[tuple(p) for p in after],
                                          autojunk=False)
        for tag, b1, b2, a1, a2 in matcher.get_opcodes():
            if tag == "equal":
                continue
            print(f"  pages {b1 + 1}-{b2} before, {a1 + 1}-{a2} after ({tag})")
            if b1 < b2 and a1 < a2:
                print(first_difference(before[b1], after[a1]))
    print(f"{differing} of {len(names)} reports differ")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
