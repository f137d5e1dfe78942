#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz with clang (Debian's clang and
# libclang-rt-14-dev provide libFuzzer and the sanitizers).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
compiler="${CXX_FUZZ:-$(command -v clang++ || command -v clang++-14)}"
cmake -S "$root/fuzz" -B "$root/build-fuzz" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=None
cmake --build "$root/build-fuzz" -j"${FUZZ_BUILD_JOBS:-2}"
