#!/usr/bin/python3
"""Start-up to the first painted frame, on an X server.

Usage: measure_first_frame.py RUNS PROBE FLOOR PROGRAM [ARGUMENTS...]
       (DISPLAY must name an X server; PROBE is first_frame_probe.so)

Starts FLOOR (`floor_window --stay`) and PROGRAM in turn, RUNS times each,
with the probe preloaded: it notes the first map of a window and ends the
process at the first image sent to the X server after it, writing the
CLOCK_MONOTONIC time of that moment. The time from just before the start to
that moment is the start-up; the processor time (user and system) up to it
comes from wait4 and moves less with the machine's load. Prints the medians,
the quartiles and the ratios program / floor.
"""
import os
import statistics
import subprocess
import sys
import time


def one_run(command, probe):
    """Wall-clock and processor time (user and system) up to the first frame, in ms."""
    environment = dict(os.environ, LD_PRELOAD=probe, PARUBO_PROBE_EXIT="1", QT_QPA_PLATFORM="xcb")
    start = time.monotonic_ns()
    child = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    errors = child.stderr.read()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = 0
    for line in errors.splitlines():
        if line.startswith("first-frame "):
            return (int(line.split()[1]) - start) / 1e6, (usage.ru_utime + usage.ru_stime) * 1e3
    sys.exit(f"{command[0]}: no frame painted (status {status}): {errors.strip()}")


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
    medians = {}
    for name, values in times.items():
        wall = [v[0] for v in values]
        cpu = [v[1] for v in values]
        q = statistics.quantiles(wall, n=4)
        medians[name] = (statistics.median(wall), statistics.median(cpu))
        print(f"{name:8} median {medians[name][0]:7.1f} ms (quartiles {q[0]:.1f}-{q[2]:.1f}), "
              f"processor {medians[name][1]:6.1f} ms")
    print(f"ratio    wall clock {medians['program'][0] / medians['floor'][0]:.3f}, "
          f"processor {medians['program'][1] / medians['floor'][1]:.3f}")


if __name__ == "__main__":
    main()
