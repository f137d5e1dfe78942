#!/usr/bin/env python3
"""Runs parubo-cli --format csv over typed lines meant to harm a spreadsheet or
a CSV reader, and reads the output back with Python's csv module in strict
mode: the file must be valid UTF-8 and RFC 4180 (CRLF ends, ten fields a
record), one record per line typed, and no cell of typed text may start a
formula or hold a control or format character.

Usage: check_csv.py PARUBO_CLI
"""
import csv
import io
import subprocess
import sys
import unicodedata

TYPED = [
    b"20191102",
    b'=HYPERLINK("http://example.com/","x")',
    b"@SUM(1+1)",
    b"+1",
    b"-2+3",
    b"\t=1+1",
    b"=1\r+2",
    b"\x00NUL",
    b"\x1b[31mred",
    b"\xff\xfe\xe6\x97",
    b"\xc2\x85next line",
    b"1\xe2\x80\xae2",
    b'a,"b"\\c',
    b"2019-02-30",
    b"",
]
FORMULA_STARTS = "=+-@\t\r"


def fail(message):
    print("check_csv: " + message, file=sys.stderr)
    sys.exit(1)


def main():
    program = sys.argv[1]
    done = subprocess.run([program, "--format", "csv"], input=b"\n".join(TYPED) + b"\n",
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if done.returncode != 1:
        fail(f"exit status {done.returncode}, expected 1 (some lines are rejected)")
    try:
        text = done.stdout.decode("utf-8")
    except UnicodeDecodeError as error:
        fail(f"not UTF-8: {error}")
    if not text.endswith("\r\n") or "\r\n" not in text:
        fail("records must end with CRLF")
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    header, records = rows[0], rows[1:]
    if header[0] != "input" or header[9] != "error" or header[-1] != "projected" or len(header) != 11:
        fail(f"header {header}")
    error = header.index("error")
    if len(records) != len(TYPED):
        fail(f"{len(records)} records for {len(TYPED)} lines typed")
    for typed, record in zip(TYPED, records):
        if len(record) != len(header):
            fail(f"{typed!r}: {len(record)} fields")
        for cell in (record[0], record[error]):
            if cell and cell[0] in FORMULA_STARTS:
                fail(f"{typed!r}: the cell {cell!r} starts a formula")
            for char in cell:
                if unicodedata.category(char) in ("Cc", "Cf"):
                    fail(f"{typed!r}: the cell {cell!r} holds U+{ord(char):04X}")
        plain = typed.decode("utf-8", "replace")
        if plain and plain[0] in "=+-@":
            plain = "'" + plain
        if typed.isascii() and all(0x20 <= b < 0x7F for b in typed) and record[0] != plain:
            fail(f"{typed!r}: the cell {record[0]!r}, expected {plain!r}")
    print(f"check_csv: {len(records)} records read back, every typed cell safe")


if __name__ == "__main__":
    main()
