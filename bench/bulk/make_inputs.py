#!/usr/bin/env python3
"""Writes the inputs of the bulk benchmark into a folder: 100,000 due dates
(ISO, one a line), the same dates with a second date up to a year later
(for the counts), and the bank calendar's closed weekdays from
`parubo-cli --list-holidays` as numpy's holidays.

Usage: make_inputs.py PARUBO_CLI FOLDER"""
import csv
import datetime
import io
import random
import subprocess
import sys

cli, folder = sys.argv[1], sys.argv[2]
rng = random.Random(21)
first = datetime.date(2000, 1, 1)
dates = [first + datetime.timedelta(days=rng.randrange(0, 365 * 40)) for _ in range(100_000)]
with open(f"{folder}/dates.txt", "w") as out:
    out.writelines(d.isoformat() + "\n" for d in dates)
with open(f"{folder}/pairs.txt", "w") as out:
    for d in dates:
        out.write(f"{d.isoformat()} {(d + datetime.timedelta(days=rng.randrange(0, 366))).isoformat()}\n")

# Every listed day of the bank calendar (holidays, 1-3 January, 31
# December), 1999-2042: the walks of +-20 business days stay inside.
listing = subprocess.run([cli, "--calendar", "bank", "--list-holidays", "1999:2042", "--format", "csv"],
                         check=True, capture_output=True, text=True).stdout
days = sorted({row["date"].replace("/", "-") for row in csv.DictReader(io.StringIO(listing))})
with open(f"{folder}/holidays.txt", "w") as out:
    out.writelines(d + "\n" for d in days)
