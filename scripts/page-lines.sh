#!/usr/bin/env bash
# Writes each page's lines (zorv-eval --page-text) of the whole report of
# every herd of docs/samples and tests/data at every size from 8 to 16
# points (or the sizes given), in Times New Roman and Arial, on A4 and
# Letter: one file per report in OUT-FOLDER, named herd_paper_font_size.txt.
# Two folders written so by two builds are compared line for line with
# scripts/compare-page-lines.py.
#
#   scripts/page-lines.sh ZORV-EVAL OUT-FOLDER [SIZE...]
#
# $ZORV_JOBS sets how many reports are made at once (all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
if [ $# -lt 2 ]; then
  echo "usage: scripts/page-lines.sh ZORV-EVAL OUT-FOLDER [SIZE...]" >&2
  exit 1
fi
eval_program=$(realpath "$1")
out=$2
shift 2
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(8 9 10 11 12 13 14 15 16)
jobs=$(zorv_jobs)
mkdir -p "$out"
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT

# The settings of tests/data with the body font on line 26 and its size on
# line 27, their CR LF kept.
for font in "Times New Roman" Arial; do
  for size in "${sizes[@]}"; do
    sed -e "26s/.*/$font\r/" -e "27s/.*/$size\r/" tests/data/settings.def \
      >"$settings/${font// /_}_$size.def"
  done
done

for herd in docs/samples/*.zsim tests/data/*.zsim; do
  for paper in a4 letter; do
    for font in Times_New_Roman Arial; do
      for size in "${sizes[@]}"; do
        name=$(basename "$herd" .zsim)
        printf '%s\0' "$herd" "$paper" "$settings/${font}_$size.def" "$out/${name// /_}_${paper}_${font}_$size.txt"
      done
    done
  done
done | xargs -0 -n 4 -P "$jobs" sh -c \
  '"$0" --settings "$3" --page-text "$4" --paper "$2" "$1" >/dev/null 2>&1 || echo "failed: $1 $2 $3" >&2' \
  "$eval_program"
