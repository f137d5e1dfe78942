#!/usr/bin/python3
"""Start-up of the program against the floor program, side by side.

Usage: measure_startup.py RUNS FLOOR PROGRAM

Both executables print "activated_ns N" (steady clock) at the end of their
first window activation and quit. Runs them in turn, RUNS times each, on the
platform QT_QPA_PLATFORM names, and measures for every run the time from
just before the process is started to that moment, and the peak resident
memory of the whole process (from wait4). Prints the medians and the ratios
program / floor.
"""
import os
import statistics
import subprocess
import sys
import time


def one_run(executable):
    start = time.monotonic_ns()
    child = subprocess.Popen([executable], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = child.stdout.readline().decode()
    child.stdout.close()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if not line.startswith("activated_ns ") or child.returncode != 0:
        sys.exit(f"{executable}: no activation reported (exit {child.returncode})")
    activated = int(line.split()[1])
    return (activated - start) / 1e6, usage.ru_maxrss / 1024


def main():
    runs, floor, program = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    platform = os.environ.get("QT_QPA_PLATFORM", "(default)")
    results = {floor: [], program: []}
    one_run(floor), one_run(program)  # warm the file cache
    for _ in range(runs):
        for executable in (floor, program):
            results[executable].append(one_run(executable))

    def medians(executable):
        times = [t for t, _ in results[executable]]
        memory = [m for _, m in results[executable]]
        return statistics.median(times), statistics.median(memory)

    floor_ms, floor_mb = medians(floor)
    program_ms, program_mb = medians(program)
    print(f"platform {platform}, {runs} runs each, medians")
    print(f"  floor    start-up {floor_ms:7.1f} ms   peak RSS {floor_mb:6.1f} MiB")
    print(f"  parubo   start-up {program_ms:7.1f} ms   peak RSS {program_mb:6.1f} MiB")
    print(f"  ratio    start-up {program_ms / floor_ms:7.2f}      peak RSS {program_mb / floor_mb:6.2f}"
          f"   (targets 1.25 and 1.15)")


if __name__ == "__main__":
    main()
