#!/usr/bin/env bash
# print_scheduler.sh refuses a folder it did not make for its user, at once,
# and leaves it as it is: another user's folder whose owner file names a run
# and a "scheduler" that are alive (it would wait for them), one whose
# cupsd.pid is a FIFO (reading it would never end), a folder of the user's
# that anyone may write to, and a link to a folder of the user's.
#
#   foreign_folder_test.sh SCRIPT   (as root: the folders are given away)
set -euo pipefail

script=$1
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root to give a folder to another user"; exit 77; }
other=nobody
id -u "$other" >/dev/null

scratch=$(mktemp -d)
decoy=''
cleanup() {
  [ -z "$decoy" ] || kill "$decoy" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
chmod 755 "$scratch"

failures=0
# expect_refusal FOLDER TEXT: start and stop both end at once with the
# refusal TEXT, and FOLDER keeps what it held.
expect_refusal() {
  local planted=$1 text=$2 before after command status
  before=$(ls -la "$planted/" 2>&1)
  for command in start stop; do
    status=0
    # A last guard of a minute: a refusal comes at once, and a script that
    # waits for the folder waits five minutes.
    timeout 60 bash "$script" "$command" "$planted" >"$scratch/out" 2>&1 || status=$?
    if [ "$status" -ne 1 ] || ! grep -qF "print scheduler: $planted $text" "$scratch/out"; then
      echo "FAILED: $command with $planted (status $status, 124 = still waiting after 60 s):"
      sed 's/^/  /' "$scratch/out"
      failures=$((failures + 1))
    fi
  done
  after=$(ls -la "$planted/" 2>&1)
  [ "$before" = "$after" ] || { echo "FAILED: $planted was changed"; failures=$((failures + 1)); }
}

# Another user's folder naming a live run and a live "scheduler" of that folder.
waiting=$scratch/waiting
mkdir -m 755 "$waiting"
bash -c 'exec -a "cupsd -f -c $1/cupsd.conf" sleep 600' sh "$waiting" &
decoy=$!
echo "$$ $decoy" >"$waiting/owner"
chown -R "$other" "$waiting"
expect_refusal "$waiting" "belongs to $other, not to $(id -un)"

# Another user's folder with a FIFO for the scheduler's process id.
blocking=$scratch/blocking
mkdir -p -m 755 "$blocking/state"
mkfifo "$blocking/state/cupsd.pid"
chown -R "$other" "$blocking"
expect_refusal "$blocking" "belongs to $other, not to $(id -un)"

# The user's own folder, which anyone may write to.
open=$scratch/open
mkdir -m 777 "$open"
expect_refusal "$open" "may be written to by others (mode 777)"

# A link to a folder of the user's.
mkdir -m 755 "$scratch/target"
ln -s "$scratch/target" "$scratch/link"
expect_refusal "$scratch/link" "is a link"

[ "$failures" -eq 0 ] || exit 1
echo "every planted folder refused"
