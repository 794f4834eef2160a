#!/usr/bin/python3
"""Copies what a program writes to a terminal into a file, as it comes.

  LineLog.py FILE    makes a pseudo-terminal, prints the path of its terminal side and copies all
                     that is written there into FILE, until it is terminated

A program that buffers its output in blocks when it writes to a file (Python's open() does) writes
each line at once to a terminal; given this path in place of a file, its log is up to date at
every moment, even when the program is killed.
"""
import os
import sys
import tty


def main():
    master, terminal = os.openpty()
    # No line endings turned into carriage returns, nothing echoed back.
    tty.setraw(terminal)
    with open(sys.argv[1], "wb", buffering=0) as log:
        print(os.ttyname(terminal), flush=True)
        while True:
            log.write(os.read(master, 65536))


if __name__ == "__main__":
    main()
