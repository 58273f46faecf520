#!/usr/bin/env bash
# Builds the model's checked build (ZORV_MODEL_CHECKS: every value the model
# keeps from stage to stage or from run to run is computed again where it is
# read, and every published value is compared with its value at publishing
# when the results are copied) in a folder of its own (./build-checks, or
# $ZORV_CHECKS_BUILD_DIR), with the model, report and optimizer tests only,
# and runs those test programs there, each as one process. scripts/test.sh
# runs it after the program's tests.
#
# $ZORV_JOBS sets the parallel jobs of the build (all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
build_dir="${ZORV_CHECKS_BUILD_DIR:-build-checks}"
jobs=$(zorv_jobs)
tests=(model/model_tests reports/reports_tests optimizer/optimizer_tests
       screens/optimizer/optimizer_view_tests)

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_MODEL_CHECKS=ON \
    -DZORV_BUILD_BENCH=OFF
fi
cmake --build "$build_dir" --parallel "$jobs" --target "${tests[@]##*/}"

status=0
for test in "${tests[@]}"; do
  echo "model-checks.sh: ${test##*/}"
  "$build_dir/tests/$test" --gtest_brief=1 || status=1
done
exit "$status"
