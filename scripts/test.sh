#!/usr/bin/env bash
# Installs what Zorvan needs, builds it and runs every test through CTest;
# then the model's checked build runs the model, report and optimizer tests
# (scripts/model-checks.sh, in ./build-checks). Any arguments are passed on
# to the first ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir="${ZORV_BUILD_DIR:-build}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@" || status=$?
./scripts/model-checks.sh || status=$?
exit "$status"
