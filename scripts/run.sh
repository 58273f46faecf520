#!/usr/bin/env bash
# Installs what Zorvan needs, builds it and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir="${ZORV_BUILD_DIR:-build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: Zorvan is a desktop program and needs one." >&2
  echo "Start it under a virtual display with:" >&2
  echo "  xvfb-run -a $build_dir/src/app/zorv" >&2
  exit 1
fi
exec "$build_dir/src/app/zorv" "$@"
