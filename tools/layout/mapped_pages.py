#!/usr/bin/env python3
"""mapped_pages.py PID PROGRAM: prints, in hex, the address in PROGRAM's file of each page of its
code that process PID has mapped."""
import os
import struct
import sys

PAGE = os.sysconf("SC_PAGE_SIZE")
PRESENT = 1 << 63


def main(pid, program):
    program = os.path.realpath(program)
    with open(f"/proc/{pid}/maps") as maps, open(f"/proc/{pid}/pagemap", "rb") as pagemap:
        for line in maps:
            fields = line.split()
            if len(fields) < 6 or fields[5] != program or "x" not in fields[1]:
                continue
            low, high = (int(value, 16) for value in fields[0].split("-"))
            offset = int(fields[2], 16)
            pages = (high - low) // PAGE
            pagemap.seek(low // PAGE * 8)
            entries = struct.unpack(f"{pages}Q", pagemap.read(pages * 8))
            for index, entry in enumerate(entries):
                if entry & PRESENT:
                    # The program is linked to run at 0, so a byte's address is its file offset.
                    print(f"{offset + index * PAGE:x}")


if __name__ == "__main__":
    main(int(sys.argv[1]), sys.argv[2])
