# numpy's side of the bulk benchmark, run as `python3 numpy_count.py
# HOLIDAYS < pairs.txt`: the business days from the first date of a line to
# the second, both counted (numpy leaves out the end: one day more), one
# count a line.
import sys

import numpy as np

holidays = np.loadtxt(sys.argv[1], dtype="datetime64[D]")
pairs = np.array(sys.stdin.read().split(), dtype="datetime64[D]").reshape(-1, 2)
counts = np.busday_count(pairs[:, 0], pairs[:, 1] + np.timedelta64(1, "D"), holidays=holidays)
sys.stdout.write("\n".join(counts.astype(str)) + "\n")
