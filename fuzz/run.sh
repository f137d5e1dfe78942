#!/usr/bin/env bash
# Runs one fuzz target for a given number of seconds.
# Usage: fuzz/run.sh settings_reader|enter_sequence|cli_arguments|closed_days_reader|
#   official_holiday_reader|clerk_date_reader SECONDS [libFuzzer options...]
# New inputs go to build-fuzz/corpus/<target>; the seeds in fuzz/corpus/<target>
# are only read. A crash leaves its input in build-fuzz/artifacts/<target>/ and
# makes this script fail.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?usage: fuzz/run.sh TARGET SECONDS}"
seconds="${2:?usage: fuzz/run.sh TARGET SECONDS}"
shift 2
binary="$root/build-fuzz/$target"
[ -x "$binary" ] || { echo "no $binary: run fuzz/build.sh first" >&2; exit 2; }

work="$root/build-fuzz/corpus/$target"
artifacts="$root/build-fuzz/artifacts/$target"
mkdir -p "$work" "$artifacts"
dict=()
[ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")

exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "${dict[@]}" "$@" \
  "$work" "$root/fuzz/corpus/$target"
