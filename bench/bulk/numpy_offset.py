# numpy's side of the bulk benchmark, run as `python3 numpy_offset.py N
# HOLIDAYS < dates.txt`: N business days on from every date, as a
# spreadsheet's WORKDAY counts (the date itself not counted: roll back
# first when counting forward, forward when counting back), one ISO date a
# line.
import sys

import numpy as np

n = int(sys.argv[1])
holidays = np.loadtxt(sys.argv[2], dtype="datetime64[D]")
dates = np.array(sys.stdin.read().split(), dtype="datetime64[D]")
paydays = np.busday_offset(dates, n, roll="backward" if n > 0 else "forward", holidays=holidays)
sys.stdout.write("\n".join(paydays.astype(str)) + "\n")
