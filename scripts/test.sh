#!/usr/bin/env bash
# Installs what Zorvan needs, builds it and runs every test through CTest;
# then the model's checked build runs the model, report and optimizer tests
# (scripts/model-checks.sh, in ./build-checks). Any arguments are passed on
# to the first ctest.
#
# CTest's summary lists the tests it skipped, and the run ends by saying why:
# the four tests of the model's checks (ModelChecks.*) pass only in the
# checked build, which runs them; for a user who is not root also the print
# tests (tests/print), which print through a scheduler that only root can
# start, and zorv-eval's report-file test on a full disk, which mounts a disk
# of its own.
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
echo "test.sh: the model's checks (ModelChecks.*) were skipped by CTest: they pass only in the model's" \
  "checked build, where model-checks.sh ran them."
if [ "$(id -u)" -ne 0 ]; then
  echo "test.sh: the print tests (tests/print) were skipped: they need root, since the PDF backend" \
    "(cups-pdf) runs only under a print scheduler started by root. So was" \
    "ZorvEval.AReportFileThatCannotBeWrittenWholeKeepsTheFileBefore: it mounts a small disk of its own."
fi
exit "$status"
