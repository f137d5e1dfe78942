#!/usr/bin/env bash
# The bulk benchmark: parubo-cli against numpy's busday_offset and
# busday_count, whole processes side by side, the same 100,000 dates and
# the same holidays (the bank calendar's, from parubo-cli --list-holidays).
# Checks first that both give the same answers, then times each pair with
# hyperfine and takes each one's peak memory from /usr/bin/time -v.
# Usage: bench/bulk/run.sh [PARUBO_CLI] [RUNS]   (default build-bench/cli/parubo-cli, 10)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="$(realpath "${1:-build-bench/cli/parubo-cli}")"
runs="${2:-10}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# numpy runs slower with the OpenBLAS tuning some shells set.
py="env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3"

/usr/bin/python3 "$here/make_inputs.py" "$cli" "$work"
cp "$here/numpy_offset.py" "$here/numpy_count.py" "$work/"
cd "$work"

plus="$cli --calendar bank --format csv --fields payday --business-days 20"
minus="$cli --calendar bank --format csv --fields payday --business-days -20"
count="$cli --calendar bank --format csv --fields business_days --count-to per-line"
np_plus="$py numpy_offset.py 20 holidays.txt"
np_minus="$py numpy_offset.py -20 holidays.txt"
np_count="$py numpy_count.py holidays.txt"

# The same answers: parubo-cli's dates are yyyy/mm/dd, in CSV lines (CR LF)
# after a header row.
same() {  # NAME PARUBO NUMPY INPUT
  $2 < "$4" | tail -n +2 | tr -d '\r' | tr / - > parubo.out
  $3 < "$4" > numpy.out
  if cmp -s parubo.out numpy.out; then echo "$1: the same $(wc -l < numpy.out) answers"; else
    echo "$1: the answers differ"; diff parubo.out numpy.out | head; exit 1; fi
}
same "+20" "$plus" "$np_plus" dates.txt
same "-20" "$minus" "$np_minus" dates.txt
same "count" "$count" "$np_count" pairs.txt

# hyperfine runs each command through a shell, the same for both.
hyperfine --warmup 2 --runs "$runs" -n "parubo-cli +20" "$plus < dates.txt" -n "numpy +20" "$np_plus < dates.txt" \
  --export-markdown plus.md
hyperfine --warmup 2 --runs "$runs" -n "parubo-cli -20" "$minus < dates.txt" -n "numpy -20" "$np_minus < dates.txt" \
  --export-markdown minus.md
hyperfine --warmup 2 --runs "$runs" -n "parubo-cli count" "$count < pairs.txt" -n "numpy count" "$np_count < pairs.txt" \
  --export-markdown count.md
cat plus.md minus.md count.md

echo
echo "Peak resident memory (KiB):"
rss() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident/ {print $6}'; }
for pair in "parubo-cli +20|$plus|dates.txt" "numpy +20|$np_plus|dates.txt" \
            "parubo-cli count|$count|pairs.txt" "numpy count|$np_count|pairs.txt"; do
  IFS='|' read -r name command input <<<"$pair"
  echo "  $name: $(rss $command < "$input")"
done
# A count over the whole date range keeps nothing per closed day.
echo "  parubo-cli --count-to 9998-12-31 1873-01-01, --fields business_days: $(rss $cli --count-to 9998-12-31 --format csv --fields business_days 1873-01-01)"
echo "  the same listing every closed day (--json): $(rss $cli --count-to 9998-12-31 --json 1873-01-01)"
