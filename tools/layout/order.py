#!/usr/bin/env python3
"""order.py PROGRAM OUT PAGES...: writes the linker script OUT, which lays the functions that lie on
the pages of PROGRAM's code that the files PAGES list (their addresses in hex, one a line) at the
front of the code, in PROGRAM's order and under every name that PROGRAM gives them."""
import os
import subprocess
import sys

PAGE = os.sysconf("SC_PAGE_SIZE")
HEADER = """\
/* The functions that a start, Home and level 1 run, laid together at the front of the code so that
   they touch few pages. Made by tools/layout/record; a function that is not listed, or no longer
   exists, costs only memory: it goes where it would without this list. */
SECTIONS
{
  .text.ordered :
  {
"""
FOOTER = """\
  }
}
INSERT BEFORE .text;
"""


def functions(program):
    """(address, size, name) of each function in PROGRAM."""
    listing = subprocess.run(["nm", "--defined-only", "--print-size", program],
                             capture_output=True, text=True, check=True)
    for line in listing.stdout.splitlines():
        fields = line.split()
        if len(fields) == 4 and fields[2] in "tTwW":
            yield int(fields[0], 16), max(int(fields[1], 16), 1), fields[3]


def main(program, out, page_files):
    pages = set()
    for page_file in page_files:
        with open(page_file) as lines:
            pages.update(int(line, 16) // PAGE for line in lines if line.strip())
    sections = []
    for address, size, name in sorted(functions(program)):
        if any(page in pages for page in range(address // PAGE, (address + size - 1) // PAGE + 1)):
            sections.append(f".text.{name}")
    with open(out, "w") as script:
        script.write(HEADER)
        script.writelines(f"    *({section})\n" for section in sections)
        script.write(FOOTER)
    print(f"{len(pages)} pages ran, {len(sections)} functions listed in {out}", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
