# Sourced by the scripts that build or run tests: ZORV_JOBS, the one setting
# for how many jobs they run at once, read and checked in one place.
#
#   jobs=$(zorv_jobs)      every core unless ZORV_JOBS says otherwise
#   jobs=$(zorv_jobs 4)    4 unless ZORV_JOBS says otherwise

zorv_jobs() {
  local jobs="${ZORV_JOBS:-${1:-$(nproc)}}"
  if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "ZORV_JOBS=$jobs: give the number of jobs to run at once, 1 or more" >&2
    return 1
  fi
  echo "$jobs"
}
