#!/usr/bin/env bash
# Configures and builds Zorvan into ./build (or $ZORV_BUILD_DIR): every
# target (the program, the tools, each test program and benchmark), or with
# --target only the targets named and what they need. Any other arguments
# are passed on to CMake's configure step, the first time.
#
#   scripts/build.sh [--target TARGET]... [CMAKE-ARGUMENT...]
#
# $ZORV_JOBS sets the parallel jobs of the build (all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
jobs=$(zorv_jobs)
build_dir="${ZORV_BUILD_DIR:-build}"
targets=()
configure=()
while [ $# -gt 0 ]; do
  if [ "$1" = --target ] && [ $# -ge 2 ]; then
    targets+=(--target "$2")
    shift 2
  else
    configure+=("$1")
    shift
  fi
done
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${configure[@]}"
fi
cmake --build "$build_dir" --parallel "$jobs" "${targets[@]}"
