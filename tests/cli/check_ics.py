#!/usr/bin/env python3
"""Reads an iCalendar file of parubo-cli with a real parser (python3-icalendar)
and checks it against the JSON Lines of the same run: one all-day event on the
payment day of each resolved date, in order, each UID once, with the UID,
summary and description parubo-cli promises. Also checks the raw lines: CRLF ends, at most
75 octets, no fold inside a UTF-8 character.

Usage:
  check_ics.py --sample ICS_SAMPLE          rows written by the writers' sample
  check_ics.py --cli PARUBO_CLI ARGS...     parubo-cli ARGS with --format ics and
                                            --format json
"""
import datetime
import json
import os
import subprocess
import sys
import tempfile

import icalendar


def fail(message):
    print("check_ics: " + message, file=sys.stderr)
    sys.exit(1)


def check_raw_lines(raw):
    if not raw.endswith(b"\r\n"):
        fail("the file does not end with CRLF")
    for number, line in enumerate(raw[:-2].split(b"\r\n"), 1):
        if b"\n" in line or b"\r" in line:
            fail(f"line {number}: a bare CR or LF")
        if len(line) > 75:
            fail(f"line {number}: {len(line)} octets")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            fail(f"line {number}: not whole UTF-8 characters (a fold inside a character?)")


def day(text):
    return datetime.date(*map(int, text.split("/")))


def compact(text):
    return text.replace("/", "")


def expected_events(jsonl, calendar, roll):
    """The events of the JSON lines' rows, each UID once, where it first comes."""
    seen = set()
    for line in jsonl.splitlines():
        row = json.loads(line)
        if "error" in row or not row["payday"]:
            continue
        description = f"年月日：{row['date_text']} {row['weekday']}\n"
        description += f"パルボ：{row['payday_text']} {row['payday_weekday']}"
        for reason in row["reasons"]:
            if reason:
                description += "\n　" + reason
        # TEXT has one kind of line break.
        description = description.replace("\r\n", "\n").replace("\r", "\n")
        uid = f"{compact(row['date'])}-{compact(row['payday'])}-{calendar}-{roll}@parubo"
        if uid in seen:
            continue
        seen.add(uid)
        yield {
            "uid": uid,
            "start": day(row["payday"]),
            "summary": f"支払日（約定日 {row['date_text']}）",
            "description": description,
        }


def run(command):
    done = subprocess.run(command, stdout=subprocess.PIPE)
    if done.returncode not in (0, 1):
        fail(f"{command} exited with {done.returncode}")
    return done.stdout


def option_value(args, name, default):
    value = default
    for i, arg in enumerate(args):
        if arg == name and i + 1 < len(args):
            value = args[i + 1]
        elif arg.startswith(name + "="):
            value = arg[len(name) + 1:]
    return value


def outputs():
    """The iCalendar bytes, the JSON lines, and the calendar and roll names."""
    mode, program, *args = sys.argv[1:]
    if mode == "--sample":
        with tempfile.TemporaryDirectory() as folder:
            ics_path = os.path.join(folder, "a.ics")
            jsonl_path = os.path.join(folder, "a.jsonl")
            run([program, ics_path, jsonl_path])
            with open(ics_path, "rb") as f:
                raw = f.read()
            with open(jsonl_path, encoding="utf-8") as f:
                return raw, f.read(), "bank", "next"
    raw = run([program, "--format", "ics", *args])
    jsonl = run([program, "--format", "json", *args]).decode("utf-8")
    return raw, jsonl, option_value(args, "--calendar", "window"), option_value(args, "--roll", "next")


def main():
    raw, jsonl, calendar, roll = outputs()
    check_raw_lines(raw)

    cal = icalendar.Calendar.from_ical(raw)
    if cal.name != "VCALENDAR":
        fail(f"top component is {cal.name}")
    if str(cal.get("VERSION")) != "2.0" or not str(cal.get("PRODID", "")):
        fail("VERSION 2.0 and PRODID are required")
    events = [c for c in cal.walk() if c.name == "VEVENT"]
    expected = list(expected_events(jsonl, calendar, roll))
    uids = [str(e.get("UID")) for e in events]
    if len(set(uids)) != len(uids):
        fail(f"{len(uids) - len(set(uids))} events repeat a UID")
    if len(events) != len(expected):
        fail(f"{len(events)} events for {len(expected)} distinct resolved dates")
    for event, want in zip(events, expected):
        start = event.decoded("DTSTART")
        end = event.decoded("DTEND")
        if isinstance(start, datetime.datetime) or start != want["start"]:
            fail(f"{want['uid']}: DTSTART {start!r}")
        if end - start != datetime.timedelta(days=1):
            fail(f"{want['uid']}: DTEND {end!r} is not the next day")
        if "DTSTAMP" not in event:
            fail(f"{want['uid']}: no DTSTAMP")
        for key in ("uid", "summary", "description"):
            got = str(event.get(key.upper()))
            if got != want[key]:
                fail(f"{want['uid']}: {key.upper()} {got!r}, expected {want[key]!r}")
    print(f"check_ics: {len(events)} events, {len(set(uids))} distinct UIDs, all as the JSON lines say")


if __name__ == "__main__":
    main()
