#!/usr/bin/env bash
# Installs what Zorvan needs, builds the program with what it needs to run
# (the built-in feed libraries, the help documents and the sample herds
# beside it; the tests and benchmarks are left to test.sh) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh --target zorv
build_dir="${ZORV_BUILD_DIR:-build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: Zorvan is a desktop program and needs one." >&2
  echo "Start it under a virtual display with:" >&2
  echo "  xvfb-run -a $build_dir/src/app/zorv" >&2
  exit 1
fi
exec "$build_dir/src/app/zorv" "$@"
