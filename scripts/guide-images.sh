#!/usr/bin/env bash
# Takes the pictures of the user guide: builds the tests of the whole program
# (configuring ./build, or $ZORV_BUILD_DIR, first when needed), runs the
# tests that take the guide's pictures from the sample herds, at the steps of
# the guide that show them (tests/app/guide_pictures_test.cpp, and the first
# worked example, tests/app/worked_examples_test.cpp, for the Reports
# screen), into a scratch folder, and copies the chosen pictures into docs/images/, replacing
# what was there. Every picture the guide names must be among them. Run it
# again after a screen or a sample changes and commit docs/images/.
#
# $ZORV_JOBS sets the parallel jobs of the build (all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
build_dir="${ZORV_BUILD_DIR:-build}"
jobs=$(zorv_jobs)
images=docs/images

# The test program that takes the pictures, its tests that do, and the
# pictures the guide shows.
programs=(app_tests)
tests='GuideScreenshot.*:WorkedExample.DairyHerd'
chosen=(main_window create_group
        groups_description_tab groups_production_tab groups_management_tab groups_ration_tab
        groups_quick_report groups_mix_marks
        feeds_screen feed_library_browser mix_feeds_screen
        optimizer_ration optimizer_constraints optimizer_iterative optimizer_searching
        reports_selection reports_preview reports_preview_herd
        edit_inputs
        options_summary_results options_reports options_feed_libraries)

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build_dir" --parallel "$jobs" --target "${programs[@]}"

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
for program in "${programs[@]}"; do
  path="$(find "$build_dir/tests" -type f -name "$program" -perm -u+x | head -n 1)"
  if [ -z "$path" ]; then
    echo "guide-images: $program was not built" >&2
    exit 1
  fi
  echo "guide-images: $program"
  ZORV_SCREENSHOT_DIR="$shots" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC \
    "$path" --gtest_filter="$tests" >"$shots/$program.log" 2>&1 || {
      cat "$shots/$program.log" >&2
      echo "guide-images: the screenshot tests of $program failed" >&2
      exit 1
    }
done

# Each picture is replaced whole, so a guide rendered meanwhile finds every
# picture it names; pictures no longer chosen are removed afterwards.
mkdir -p "$images"
for name in "${chosen[@]}"; do
  if [ ! -f "$shots/guide/$name.png" ]; then
    echo "guide-images: no test took $name.png" >&2
    exit 1
  fi
  cp "$shots/guide/$name.png" "$images/.$name.png"
  mv -f "$images/.$name.png" "$images/$name.png"
done
for picture in "$images"/*.png; do
  [ -e "$picture" ] || continue
  base="$(basename "$picture" .png)"
  if [[ " ${chosen[*]} " != *" $base "* ]]; then
    rm -f "$picture"
  fi
done

# Every picture the guide names is now in place.
missing=0
while read -r named; do
  if [ ! -f "docs/$named" ]; then
    echo "guide-images: docs/user-guide.md names $named, which no test takes" >&2
    missing=1
  fi
done < <(grep -o '!\[[^]]*\]([^)]*)' docs/user-guide.md | sed 's/.*](\([^) ]*\).*/\1/' | sort -u)
[ "$missing" -eq 0 ]
echo "guide-images: ${#chosen[@]} pictures in $images"
