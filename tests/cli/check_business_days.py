#!/usr/bin/env python3
"""Checks parubo-cli's business-day arithmetic in the bank calendar against a
plain day-by-day implementation written here: WORKDAY (--business-days),
NETWORKDAYS (--count-to), the N-th business day of a month (--nth) and the
modified rolls. The closed days come from parubo-cli --list-holidays (the
holidays and bank closing days) and from the weekday (Saturdays, Sundays);
everything else is worked out here. Dates and offsets are drawn at random
(a fixed seed) from 1955 to 2049; each answer's skipped days are compared,
day, kind and name, with the closed days between the two dates.

Usage: check_business_days.py PARUBO_CLI
"""
import datetime
import json
import random
import subprocess
import sys

ONE_DAY = datetime.timedelta(days=1)
FIRST = datetime.date(1955, 1, 1)
LAST = datetime.date(2049, 12, 31)
SUBSTITUTE_SUFFIX = "の振替休日"
failures = []


def run(program, args, dates):
    done = subprocess.run([program, "--calendar", "bank", "--json"] + args,
                          input="".join(d.strftime("%Y%m%d") + "\n" for d in dates),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, check=False)
    return done.returncode, [json.loads(line) for line in done.stdout.splitlines()]


def closed_days(program):
    """date -> (kind, name, substitute_for) for every closed day, 1953-2052,
    as far as the longest walk from 1955-2049 goes."""
    listing = subprocess.run([program, "--calendar", "bank", "--json", "--list-holidays", "1953:2052"],
                             stdout=subprocess.PIPE, text=True, check=True).stdout
    listed = {}
    for line in listing.splitlines():
        row = json.loads(line)
        listed[datetime.date.fromisoformat(row["date"].replace("/", "-"))] = (row["kind"], row["name"])
    closed = {}
    day = datetime.date(1953, 1, 1)
    while day.year <= 2052:
        kind, name = listed.get(day, (None, None))
        if day.month == 1 and day.day <= 3:
            closed[day] = ("new_year", "正月休日", None)
        elif day.month == 12 and day.day == 31:
            closed[day] = ("year_end", "年末休業日", None)
        elif kind == "substitute":
            closed[day] = ("substitute", "振替休日", name[:-len(SUBSTITUTE_SUFFIX)])
        elif kind == "citizens":
            closed[day] = ("citizens", name, None)
        elif kind in ("statutory", "one_off"):
            closed[day] = ("holiday", name, None)
        elif day.weekday() == 5:
            closed[day] = ("saturday", "土曜日", None)
        elif day.weekday() == 6:
            closed[day] = ("sunday", "日曜日", None)
        day += ONE_DAY
    return closed


def walk(start, step, closed):
    """The days from start on, one step at a time, forever."""
    day = start
    while True:
        yield day
        day += step


def workday(start, n, closed):
    """The n-th business day after (before) start, and the closed days passed."""
    step = ONE_DAY if n > 0 else -ONE_DAY
    passed, left = [], abs(n)
    for day in walk(start + step, step, closed):
        if day in closed:
            passed.append(day)
            continue
        left -= 1
        if left == 0:
            return day, passed


def networkdays(start, end, closed):
    step = ONE_DAY if start <= end else -ONE_DAY
    count, passed, day = 0, [], start
    while True:
        if day in closed:
            passed.append(day)
        else:
            count += 1
        if day == end:
            break
        day += step
    return (count if step == ONE_DAY else -count), passed


def roll(due, step, closed):
    passed, day = [], due
    while day in closed:
        passed.append(day)
        day += step
    return day, passed


def modified(due, step, closed):
    day, passed = roll(due, step, closed)
    if day.month != due.month:
        day, passed = roll(due, -step, closed)
    return day, passed


def nth(year, month, n, closed):
    days = []
    day = datetime.date(year, month, 1)
    while day.month == month:
        days.append(day)
        day += ONE_DAY
    if n < 0:
        days.reverse()
    passed, seen = [], 0
    for day in days:
        if day in closed:
            passed.append(day)
            continue
        seen += 1
        if seen == abs(n):
            return day, passed
    return None, passed


def iso(day):
    return day.isoformat()


def slashed(day):
    return day.strftime("%Y/%m/%d")


def expected_skipped(days, closed):
    out = []
    for day in days:
        kind, name, substitute_for = closed[day]
        entry = {"date": iso(day), "kind": kind, "name": name}
        if substitute_for is not None:
            entry["substitute_for"] = substitute_for
        out.append(entry)
    return out


def compare(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r:.300}, want {want!r:.300}")


def random_day(rng):
    return FIRST + datetime.timedelta(days=rng.randrange((LAST - FIRST).days + 1))


def check_workday(program, closed, rng):
    cases = 0
    offsets = [1, -1, 2, -2, 3, -3, 5, -5, 10, -10, 20, -20, 60, -60, 250, -250] + \
        [rng.randint(-400, 400) or 7 for _ in range(8)]
    for n in offsets:
        dates = [random_day(rng) for _ in range(60)]
        status, rows = run(program, ["--business-days", str(n)], dates)
        compare(f"--business-days {n} exit status", status, 0)
        for due, row in zip(dates, rows):
            payday, passed = workday(due, n, closed)
            compare(f"{due} {n:+} payday", row["payday"], slashed(payday))
            compare(f"{due} {n:+} skipped_days", row["skipped_days"], expected_skipped(passed, closed))
            compare(f"{due} {n:+} skipped", row["skipped"], len(passed))
            cases += 1
    return cases


def check_networkdays(program, closed, rng):
    cases = 0
    for _ in range(25):
        end = random_day(rng)
        # Near the end (the usual question) and anywhere in the range.
        dates = [end + datetime.timedelta(days=rng.randint(-90, 90)) for _ in range(30)]
        dates += [random_day(rng) for _ in range(10)] + [end]
        dates = [min(max(d, FIRST), LAST) for d in dates]
        status, rows = run(program, ["--count-to", iso(end)], dates)
        compare(f"--count-to {end} exit status", status, 0)
        for start, row in zip(dates, rows):
            count, passed = networkdays(start, end, closed)
            compare(f"{start}..{end} business_days", row["business_days"], count)
            compare(f"{start}..{end} skipped_days", row["skipped_days"], expected_skipped(passed, closed))
            by_kind = {k: 0 for k in ("saturday", "sunday", "holiday", "substitute", "citizens", "new_year",
                                      "year_end", "closed")}
            for day in passed:
                by_kind[closed[day][0]] += 1
            compare(f"{start}..{end} closed_by_kind", row["closed_by_kind"], by_kind)
            cases += 1
    return cases


def check_modified_rolls(program, closed, rng):
    # The last four and first three days of random months: where the rolls turn.
    dates = []
    for _ in range(150):
        first = random_day(rng).replace(day=1)
        dates += [first - datetime.timedelta(days=k) for k in range(1, 5)]
        dates += [first + datetime.timedelta(days=k) for k in range(3)]
    for name, step in (("modified-following", ONE_DAY), ("modified-preceding", -ONE_DAY)):
        status, rows = run(program, ["--roll", name], dates)
        compare(f"--roll {name} exit status", status, 0)
        for due, row in zip(dates, rows):
            payday, passed = modified(due, step, closed)
            compare(f"{due} {name} payday", row["payday"], slashed(payday))
            compare(f"{due} {name} skipped_days", row["skipped_days"], expected_skipped(passed, closed))
    return 2 * len(dates)


def check_nth(program, closed, rng):
    cases = 0
    for n in (1, 2, 5, 18, 19, 20, 21, 22, 23, -1, -2, -5, -19, -20, -21, -22, -23):
        dates = [random_day(rng) for _ in range(40)]
        status, rows = run(program, ["--nth", str(n)], dates)
        any_short = False
        for due, row in zip(dates, rows):
            day, passed = nth(due.year, due.month, n, closed)
            if day is None:
                any_short = True
                compare(f"{due} --nth {n} payday", row["payday"], "")
                if "error" not in row:
                    failures.append(f"{due} --nth {n}: a month with fewer business days gives no error")
            else:
                compare(f"{due} --nth {n} payday", row["payday"], slashed(day))
                compare(f"{due} --nth {n} error", row.get("error"), None)
            compare(f"{due} --nth {n} skipped_days", row["skipped_days"], expected_skipped(passed, closed))
            cases += 1
        compare(f"--nth {n} exit status", status, 1 if any_short else 0)
    return cases


def main():
    program = sys.argv[1]
    closed = closed_days(program)
    rng = random.Random(20261216)
    counts = {
        "workday": check_workday(program, closed, rng),
        "networkdays": check_networkdays(program, closed, rng),
        "modified rolls": check_modified_rolls(program, closed, rng),
        "nth": check_nth(program, closed, rng),
    }
    for failure in failures[:40]:
        print("check_business_days: " + failure, file=sys.stderr)
    if failures:
        print(f"check_business_days: {len(failures)} differences", file=sys.stderr)
        sys.exit(1)
    print("check_business_days: all agree: " + ", ".join(f"{v} {k}" for k, v in counts.items()))


main()
