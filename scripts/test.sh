#!/usr/bin/env bash
# Installs what Zorvan needs, builds it and runs every test through CTest;
# then the model's checked build runs the model, report and optimizer tests
# (scripts/model-checks.sh, in ./build-checks). Any arguments are passed on
# to the first ctest.
#
# For a user who is not root the print tests (tests/print) are skipped, as
# CTest's summary lists: they print through a scheduler that only root can
# start. The run ends by saying so.
#
# $ZORV_JOBS sets the parallel jobs of the builds and of the tests (all
# cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
jobs=$(zorv_jobs)
./scripts/install-deps.sh
./scripts/build.sh
build_dir="${ZORV_BUILD_DIR:-build}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" "$@" || status=$?
./scripts/model-checks.sh || status=$?
if [ "$(id -u)" -ne 0 ]; then
  echo "test.sh: the print tests (tests/print) were skipped: they need root, since the PDF backend" \
    "(cups-pdf) runs only under a print scheduler started by root."
fi
exit "$status"
