#!/usr/bin/env bash
# Builds the model's checked build (ZORV_MODEL_CHECKS: every value the model
# keeps from stage to stage or from run to run is computed again where it is
# read, and every published value is compared with its value at publishing
# when the results are copied) in a folder of its own (./build-checks, or
# $ZORV_CHECKS_BUILD_DIR), with the model, report and optimizer tests only,
# and runs those test programs there, each as one process. scripts/test.sh
# runs it after the program's tests.
#
# $ZORV_JOBS sets the parallel jobs of the build and how many of the test
# programs run at once (all cores). Each program's output is shown whole,
# under its name, in the order of the list below; the script fails when any
# of them fails.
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

# Each program writes into a file of its own, and its exit status beside it.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for i in "${!tests[@]}"; do
  while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  (
    status=0
    "$build_dir/tests/${tests[i]}" --gtest_brief=1 >"$logs/$i.out" 2>&1 || status=$?
    echo "$status" >"$logs/$i.status"
  ) &
  pids[i]=$!
done

status=0
for i in "${!tests[@]}"; do
  wait "${pids[i]}" || true
  echo "model-checks.sh: ${tests[i]##*/}"
  cat "$logs/$i.out"
  program_status=$(cat "$logs/$i.status" 2>/dev/null || echo 1)
  if [ "$program_status" -ne 0 ]; then
    echo "model-checks.sh: ${tests[i]##*/} failed (status $program_status)"
    status=1
  fi
done
exit "$status"
