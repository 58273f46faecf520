#!/usr/bin/env bash
# Configures and builds Zorvan into ./build (or $ZORV_BUILD_DIR).
#
# $ZORV_JOBS sets the parallel jobs of the build (all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
jobs=$(zorv_jobs)
build_dir="${ZORV_BUILD_DIR:-build}"
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
fi
cmake --build "$build_dir" --parallel "$jobs"
