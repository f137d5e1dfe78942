#!/usr/bin/python3
"""Start-up to the first painted frame, on an X server.

Usage: measure_first_frame.py RUNS PROBE FLOOR PROGRAM [ARGUMENTS...]
       (DISPLAY must name an X server; PROBE is first_frame_probe.so)

Starts FLOOR (`floor_window --stay`) and PROGRAM in turn, RUNS times each,
with the probe preloaded: it notes the first map of a window and ends the
process at the first image sent to the X server after it, writing the
CLOCK_MONOTONIC time of that moment. The time from just before the start to
that moment is the start-up. Prints the medians, the quartiles and the ratio
program / floor.
"""
import os
import statistics
import subprocess
import sys
import time


def one_run(command, probe):
    environment = dict(os.environ, LD_PRELOAD=probe, PARUBO_PROBE_EXIT="1", QT_QPA_PLATFORM="xcb")
    start = time.monotonic_ns()
    done = subprocess.run(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True, timeout=20)
    for line in done.stderr.splitlines():
        if line.startswith("first-frame "):
            return (int(line.split()[1]) - start) / 1e6
    sys.exit(f"{command[0]}: no frame painted (exit {done.returncode}): {done.stderr.strip()}")


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    runs, probe = int(sys.argv[1]), os.path.abspath(sys.argv[2])
    floor = [sys.argv[3], "--stay"]
    program = sys.argv[4:]
    times = {"floor": [], "program": []}
    for _ in range(2):  # warm the caches
        one_run(floor, probe)
        one_run(program, probe)
    for _ in range(runs):
        times["floor"].append(one_run(floor, probe))
        times["program"].append(one_run(program, probe))
    for name, values in times.items():
        q = statistics.quantiles(values, n=4)
        print(f"{name:8} median {statistics.median(values):7.1f} ms  quartiles {q[0]:.1f}-{q[2]:.1f} ms")
    ratio = statistics.median(times["program"]) / statistics.median(times["floor"])
    print(f"ratio    {ratio:.3f}")


if __name__ == "__main__":
    main()
