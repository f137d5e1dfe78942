#!/usr/bin/python3
"""Start-up to the first visible window, seen from outside the process.

Usage: measure_visible.py RUNS FLOOR PROGRAM   (DISPLAY must name an X server)

Starts the two executables in turn, RUNS times each, and from just before
each start polls `xdotool search --onlyvisible --pid PID` until the process
has a mapped, viewable window; that moment is its start-up. The process is
then ended; its processor time (user and system) and peak resident memory
up to that moment come from wait4. Unlike measure_startup.py this needs no co-operation from the
program: run the shipped parubo against `floor_window --stay`.
Prints the medians, the quartiles and the ratios program / floor. On a
loaded machine the processor time moves less than the wall-clock time.
"""
import os
import signal
import statistics
import subprocess
import sys
import time


def one_run(command):
    start = time.monotonic_ns()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    polls = 0
    while True:
        polls += 1
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(child.pid)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
        seen = time.monotonic_ns()
        if found:
            break
        if child.poll() is not None or seen - start > 10e9:
            sys.exit(f"{command[0]}: no visible window (exit {child.returncode})")
    child.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(child.pid, 0)
    child.returncode = 0
    cpu_ms = (usage.ru_utime + usage.ru_stime) * 1e3
    return (seen - start) / 1e6, polls, cpu_ms, usage.ru_maxrss / 1024


def main():
    runs, floor, program = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    commands = {"floor": [floor, "--stay"], "parubo": [program]}
    results = {name: [] for name in commands}
    for command in commands.values():
        one_run(command)  # warm the file cache
    for _ in range(runs):
        for name, command in commands.items():
            results[name].append(one_run(command))

    print(f"DISPLAY {os.environ.get('DISPLAY')}, {runs} runs each, until xdotool sees a visible window")
    medians = {}
    for name, values in results.items():
        q1, median, q3 = statistics.quantiles([v[0] for v in values], n=4)
        polls, cpu, rss = (statistics.median(v[i] for v in values) for i in (1, 2, 3))
        medians[name] = median, cpu, rss
        print(f"  {name:7} visible after {median:7.1f} ms (quartiles {q1:7.1f} {q3:7.1f}, {polls:.0f} polls)"
              f"   processor {cpu:6.1f} ms   peak RSS {rss:5.1f} MiB")
    ratios = [p / f for p, f in zip(medians["parubo"], medians["floor"])]
    print(f"  ratio   visible after {ratios[0]:7.2f}   processor {ratios[1]:6.2f}   peak RSS {ratios[2]:5.2f}"
          f"   (targets 1.15, -, 1.10)")


if __name__ == "__main__":
    main()
