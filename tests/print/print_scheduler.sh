#!/usr/bin/env bash
# The print scheduler of the print tests: a CUPS scheduler of their own, with
# its configuration, socket, spool, cache, state and logs in one folder, and
# two PDF queues, zorv-test-a (the default) and zorv-test-b, each writing the
# PDF files of its jobs into a folder of the same name inside it.
#
#   print_scheduler.sh start FOLDER   starts it (CTest's fixture set-up)
#   print_scheduler.sh stop FOLDER    stops it and removes the folder
#
# The PDF backend reads its settings from /etc/cups/cups-pdf-<queue>.conf
# (scripts/install-deps.sh writes them), which name FOLDER: it is one folder
# for the whole machine, so a second test run waits until the first one's
# scheduler has stopped. Starting and stopping hold a lock on the home folder
# of the user who runs them (as the user database names it, never a link),
# so no run sees another's scheduler half started or half stopped, and no
# lock file is made, in /tmp or anywhere. A scheduler whose test run is gone
# is stopped by the next run; none outlives its run by more than half an
# hour.
#
# The scheduler serves its user alone: its socket lies in FOLDER/socket,
# which only that user may enter, and it takes requests only from that user
# (known by the socket's peer credentials).
#
# FOLDER lies where every user may make files (/tmp). Unless it is a folder
# of the running user's that no one else may write to, it holds what another
# user put there: it is then refused, nothing in it is read, and it is left
# as it is.
#
# For a user who is not root neither command does anything: it says why and
# ends with status 77, which CTest counts as skipped, and the print tests
# skip themselves for the same reason (PrintQueues::skipReason).
set -euo pipefail

queues=(zorv-test-a zorv-test-b)
max_life=1800 # seconds a scheduler may run
wait_for_folder=300
# Tenths of a second to wait for the scheduler to come up or go: a last guard
# only (one minute), each wait ending as soon as what it waits for is so.
last_guard_tenths=600

fail() {
  echo "print scheduler: $*" >&2
  exit 1
}

command=${1:-}
folder=${2:-}
[ -n "$command" ] && [ -n "$folder" ] || fail "usage: $0 start|stop FOLDER"
owner_file=$folder/owner
socket=$folder/socket/cups.sock
export CUPS_SERVER=$socket
PATH=$PATH:/usr/sbin:/sbin

# The owner file holds the process id of the test run (CTest) and of the
# scheduler's guard, which runs cupsd and ends it after max_life.
alive() { [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null; }
is_our_scheduler() {
  local line
  alive "$1" && line=$(tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null) &&
    [[ $line == *"cupsd -f -c $folder/cupsd.conf"* ]]
}

stop_scheduler() {
  local pid=$1
  is_our_scheduler "$pid" || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 150); do
    alive "$pid" || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  for _ in $(seq 1 "$last_guard_tenths"); do
    alive "$pid" || return 0
    sleep 0.1
  done
  fail "the scheduler (process $pid) does not stop"
}

# Refuses FOLDER unless it is missing or a folder of this user's that only
# they may write to.
check_folder() {
  [ -e "$folder" ] || [ -L "$folder" ] || return 0
  local refused="remove it, then run the tests again"
  [ ! -L "$folder" ] || fail "$folder is a link, not a folder of $(id -un)'s: $refused"
  [ -d "$folder" ] || fail "$folder is not a folder: $refused"
  [ "$(stat -c %u "$folder")" = "$(id -u)" ] ||
    fail "$folder belongs to $(stat -c %U "$folder"), not to $(id -un): $refused"
  local mode
  mode=$(stat -c %a "$folder")
  [ $((8#$mode & 8#022)) -eq 0 ] || fail "$folder may be written to by others (mode $mode): $refused"
}

lock() {
  local home
  home=$(getent passwd "$(id -u)" | cut -d: -f6)
  [ -n "$home" ] && [ -d "$home" ] && [ ! -L "$home" ] && [ "$(stat -c %u "$home")" = "$(id -u)" ] ||
    fail "cannot take the lock: the home folder of $(id -un) (${home:-none}) is not a folder of theirs"
  exec 9<"$home"
  flock 9
}
unlock() { flock -u 9; }

# Takes the folder for this run, under the lock: made new, or taken over from
# a run that is gone (a run that ends leaves no folder behind).
take_folder() {
  local waited=0 run scheduler
  while [ -e "$folder" ] || [ -L "$folder" ]; do
    check_folder
    run='' scheduler=''
    if [ -f "$owner_file" ]; then read -r run scheduler <"$owner_file" || true; fi
    if alive "$run" && is_our_scheduler "$scheduler"; then
      [ "$waited" -lt "$wait_for_folder" ] ||
        fail "another test run (process $run) still uses the print scheduler in $folder"
      unlock
      sleep 1
      waited=$((waited + 1))
      lock
    else
      # Its guard, and cupsd itself should the guard have been killed.
      stop_scheduler "$scheduler"
      stop_scheduler "$(cat "$folder/state/cupsd.pid" 2>/dev/null || true)"
      rm -rf "$folder"
    fi
  done
  mkdir -m 755 "$folder"
}

start() {
  check_folder
  command -v cupsd >/dev/null || fail "cupsd is not installed (scripts/install-deps.sh installs cups)"
  command -v lpadmin >/dev/null || fail "lpadmin is not installed (scripts/install-deps.sh installs cups)"
  [ -x /usr/lib/cups/backend/cups-pdf ] ||
    fail "the PDF backend is not installed (scripts/install-deps.sh installs printer-driver-cups-pdf)"
  local ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  [ -f "$ppd" ] || fail "$ppd is missing (scripts/install-deps.sh installs printer-driver-cups-pdf)"
  for queue in "${queues[@]}"; do
    grep -q "^Out $folder/$queue\$" "/etc/cups/cups-pdf-$queue.conf" 2>/dev/null ||
      fail "/etc/cups/cups-pdf-$queue.conf does not send the PDF files to $folder/$queue (run scripts/install-deps.sh)"
  done

  lock
  take_folder
  trap 'on_failure' EXIT
  mkdir -p "$folder"/{spool/tmp,cache,state,log,tmp}
  mkdir -m 700 "$folder/socket"
  chmod 1777 "$folder/tmp"
  local user
  user=$(id -un)
  cat >"$folder/cupsd.conf" <<EOF
Listen $socket
LogLevel info
MaxLogSize 0
Browsing No
WebInterface No
DefaultAuthType Basic
<Location />
  AuthType Default
  Require user $user
</Location>
<Policy default>
  <Limit All>
    AuthType Default
    Require user $user
  </Limit>
</Policy>
EOF
  cat >"$folder/cups-files.conf" <<EOF
ServerRoot $folder
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
SystemGroup root
EOF
  cupsd -t -c "$folder/cupsd.conf" -s "$folder/cups-files.conf" >"$folder/log/config-check" 2>&1 ||
    fail "cupsd refuses its configuration: $(cat "$folder/log/config-check")"

  # Detached from the test, which ends now; the guard ends cupsd at the latest
  # after max_life.
  setsid sh -c 'echo $$ >"$1/guard.pid"; exec timeout "$2" cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"' \
    sh "$folder" "$max_life" </dev/null >"$folder/log/cupsd.out" 2>&1 9>&- &
  for _ in $(seq 1 "$last_guard_tenths"); do
    [ -s "$folder/guard.pid" ] && break
    sleep 0.1
  done
  local scheduler
  scheduler=$(cat "$folder/guard.pid" 2>/dev/null || true)
  echo "$PPID $scheduler" >"$owner_file"

  for _ in $(seq 1 "$last_guard_tenths"); do
    if [ -S "$socket" ] && lpstat -r >/dev/null 2>&1; then
      break
    fi
    alive "$scheduler" ||
      fail "cupsd stopped: $(cat "$folder/log/cupsd.out" 2>/dev/null) $(tail -5 "$folder/log/error_log" 2>/dev/null)"
    sleep 0.1
  done
  lpstat -r >/dev/null 2>&1 || fail "cupsd does not answer on $socket: $(tail -5 "$folder/log/error_log" 2>/dev/null)"

  for queue in "${queues[@]}"; do
    # lpadmin warns that printer drivers are deprecated; the queue is made.
    lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" \
      -o pdftops-renderer-default=pdftocairo -o printer-is-shared=false 2>"$folder/log/lpadmin" ||
      fail "lpadmin cannot add $queue: $(cat "$folder/log/lpadmin")"
  done
  lpadmin -d "${queues[0]}" 2>"$folder/log/lpadmin" || fail "lpadmin cannot make ${queues[0]} the default: $(cat "$folder/log/lpadmin")"
  local state
  for queue in "${queues[@]}"; do
    state=$(lpstat -p "$queue" 2>&1 || true)
    [[ $state == *enabled* ]] || fail "the queue $queue is not ready: $state"
  done
  trap - EXIT
  unlock
  echo "print scheduler: running (process $scheduler) on $socket with ${queues[*]}"
}

on_failure() {
  local status=$?
  [ "$status" -eq 0 ] && return
  local run scheduler
  if [ -f "$owner_file" ]; then
    read -r run scheduler <"$owner_file" || true
    stop_scheduler "$scheduler" || true
  fi
  rm -rf "$folder"
}

stop() {
  lock
  check_folder
  [ -f "$owner_file" ] || return 0
  local run scheduler
  read -r run scheduler <"$owner_file" || true
  # Only this run's scheduler: another run may have the folder by now.
  [ "$run" = "$PPID" ] || return 0
  stop_scheduler "$scheduler"
  rm -rf "$folder"
  echo "print scheduler: stopped"
}

if [ "$(id -u)" -ne 0 ]; then
  echo "print scheduler: skipped, needs root: the PDF backend (cups-pdf) runs only under a scheduler started by root"
  exit 77
fi

case $command in
start) start ;;
stop) stop ;;
*) fail "usage: $0 start|stop FOLDER" ;;
esac
