#!/usr/bin/env bash
# Builds every target under AddressSanitizer and UndefinedBehaviorSanitizer
# in a folder of its own (./build-sanitize, or $ZORV_SANITIZE_BUILD_DIR) and
# runs every test there. Any sanitizer report ends its program, so its test
# fails. The benchmarks' smoke runs keep no time limits in this build (their
# limits on counts of work hold).
#
# scripts/sanitize.supp lists the only reports let through: each names frames
# of a system library (fontconfig, Qt's platform plugins, libcups), never our
# code.
#
# The tests make their scratch folders (zorv-test-*) in a temporary folder of
# this run's own, which goes at the end with anything a test left there.
#
#   scripts/sanitize.sh [ctest arguments...]      e.g. -R core_tests
#
# $ZORV_JOBS sets the parallel jobs of the build and the tests (4).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
source scripts/jobs.sh
build_dir="${ZORV_SANITIZE_BUILD_DIR:-build-sanitize}"
jobs=$(zorv_jobs 4)
started=$(date +%s)

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
suppressions="$root/scripts/sanitize.supp"
# The build runs programs of its own (the library generator, the help
# renderer): they run under the same options as the tests.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$suppressions"
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=1"
export QT_QPA_PLATFORM=offscreen

# The sanitizers' instrumentation makes GCC 12 see uninitialized values that
# are not there (in libstdc++'s <regex>, say); the release build keeps the
# warning as an error.
warnings="-Wno-maybe-uninitialized"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitizers $warnings" -DCMAKE_CXX_FLAGS="$sanitizers $warnings" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DZORV_BENCH_TIME_LIMITS=OFF -DZORV_MODEL_CHECKS=ON
nice cmake --build "$build_dir" --parallel "$jobs"
built=$(date +%s)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zorv-sanitize-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
status=0
TMPDIR="$scratch" nice ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 1500 \
  "$@" || status=$?
finished=$(date +%s)
left=$(find "$scratch" -mindepth 1 -maxdepth 1 -name 'zorv-test-*' | wc -l)
echo "sanitize.sh: build $((built - started)) s, tests $((finished - built)) s," \
  "$left scratch folders left by the tests (removed)"
exit "$status"
