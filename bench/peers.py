#!/usr/bin/python3
"""Peers for the engine benchmark: how long other tools take for one date.

1. A plain Python roll-forward loop over a precomputed set of Japanese
   holidays (python3-holidays), giving a reason for every skipped day.
2. numpy's busday_offset over the same holidays, all dates at once, which
   finds the business day but gives no reasons.

python3-holidays knows Japan's holidays from 1949 to 2099 only, so both run
over every day from 1949 to 2098 (a roll from late 2098 may reach 2099). Prints one line per peer: name, ns per date.
"""
import datetime
import sys
import time

import holidays
import numpy

FIRST_YEAR, LAST_YEAR = 1949, 2098
WEEKDAY_NAMES = ["月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "日曜日"]


def every_day():
    day = datetime.date(FIRST_YEAR, 1, 1)
    last = datetime.date(LAST_YEAR, 12, 31)
    one = datetime.timedelta(days=1)
    while day <= last:
        yield day
        day += one


def non_business_days():
    """Date -> reason, for the holidays and the New-Year days 1 to 3 January."""
    reasons = dict(holidays.Japan(years=range(FIRST_YEAR, LAST_YEAR + 2)))
    for year in range(FIRST_YEAR, LAST_YEAR + 2):
        for day in (1, 2, 3):
            reasons[datetime.date(year, 1, day)] = "正月休日"
    return reasons


def roll_forward(day, closed, one=datetime.timedelta(days=1)):
    """The first business day from `day` on, with a reason per skipped day."""
    skipped = []
    while True:
        weekday = day.weekday()
        reason = closed.get(day)
        if weekday >= 5:
            reason = WEEKDAY_NAMES[weekday] + ("／" + reason if reason else "")
        if reason is None:
            return day, skipped
        skipped.append((day, reason))
        day += one


def best_of(runs, work):
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        work()
        best = min(best, time.perf_counter() - start)
    return best


def main():
    days = list(every_day())
    closed = non_business_days()

    loop_seconds = best_of(3, lambda: [roll_forward(d, closed) for d in days])

    as_numpy = numpy.array(days, dtype="datetime64[D]")
    holiday_array = numpy.array(sorted(closed), dtype="datetime64[D]")
    calendar = numpy.busdaycalendar(holidays=holiday_array)
    numpy_seconds = best_of(20, lambda: numpy.busday_offset(as_numpy, 0, roll="forward", busdaycal=calendar))

    # Both must agree on the business day, or the comparison means nothing.
    rolled = numpy.busday_offset(as_numpy, 0, roll="forward", busdaycal=calendar)
    for day, numpy_day in zip(days[::97], rolled[::97]):
        if roll_forward(day, closed)[0] != numpy_day.astype(datetime.date):
            sys.exit(f"peers disagree on {day}")

    count = len(days)
    print(f"python_roll_forward_with_reasons {loop_seconds / count * 1e9:.0f} ns/date ({count} dates)")
    print(f"numpy_busday_offset_no_reasons {numpy_seconds / count * 1e9:.0f} ns/date ({count} dates)")


if __name__ == "__main__":
    main()
