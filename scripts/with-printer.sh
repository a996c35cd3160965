#!/usr/bin/env bash
# Runs a command with a PDF printer of its own as its default printer when CUPS can be started
# here, and exports PRINTER and XINGYA_TEST_PRINTER (the printer's name; libcups takes PRINTER as
# the default printer of this command only) and XINGYA_TEST_PDF_DIR (the folder the printer
# writes its PDF files into). When CUPS cannot be used, it says so in one line and runs the
# command anyway. Exits with the command's exit code.
#
# Runs may overlap on one machine. Each adds its own printer, cups-pdf:/NAME, whose settings are
# its own file cups-pdf-NAME.conf beside cups-pdf.conf, and removes both on exit; the system's
# cups-pdf.conf and default printer are never changed. What the runs share (a scheduler one of
# them started, the lpoptions files that setting a default rewrites) is noted by the first run
# in and put back by the last one out, under a lock. A run killed outright is cleaned up by the
# next one.
set -uo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments...]" >&2
  exit 2
fi

readonly cups_dir=/etc/cups
readonly state_dir=/run/xingya-with-printer
readonly runs_dir=$state_dir/runs
# What the first run in found, for the last run out to put back.
readonly saved_dir=$state_dir/saved
user_home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
readonly lpoptions_files=("$cups_dir/lpoptions" "$user_home/.cups/lpoptions")
readonly user_cups_dir="$user_home/.cups"
readonly fallback_ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd

lock_fd=""
locked=0
registered=0
child=""

note() { echo "with-printer: $1; running without a PDF printer" >&2; }

scheduler_running() { [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; }

# A process by its id and start time, so that a reused id is not taken for it.
process_tag() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  echo "$1 $(echo "${stat##*) }" | cut -d' ' -f20)"
}
alive() { [ -n "$1" ] && [ "$(process_tag "${1%% *}")" = "$1" ]; }

# Held only between the steps that read and change the shared state, never while the command
# runs. It is taken on cups-pdf.conf, which every run reads and none changes, so that the state
# folder can go once the last run is out. A signal inside such a step must not wait for the lock
# this script itself holds.
lock() {
  [ "$locked" -eq 1 ] && return
  exec {lock_fd}<"$cups_dir/cups-pdf.conf"
  flock "$lock_fd"
  locked=1
}
unlock() {
  exec {lock_fd}>&-
  locked=0
}

remove_printer() { # name work_dir
  lpadmin -x "$1" >/dev/null 2>&1
  # The scheduler keeps a strings file per printer it has known.
  rm -f "$cups_dir/cups-pdf-$1.conf" "/var/cache/cups/$1.strings"
  rm -rf "$2"
}

# Runs whose script is gone without cleaning up (killed outright).
prune_dead_runs() {
  local f tag name dir
  for f in "$runs_dir"/*; do
    [ -f "$f" ] || continue
    { read -r tag; read -r name; read -r dir; } <"$f"
    alive "$tag" && continue
    remove_printer "$name" "$dir"
    rm -f "$f"
  done
}

no_runs() { [ -z "$(ls -A "$runs_dir")" ]; }

save_shared_state() {
  [ -d "$saved_dir" ] && return # a run killed outright left what it found
  mkdir -p "$saved_dir"
  for i in "${!lpoptions_files[@]}"; do
    if [ -f "${lpoptions_files[$i]}" ]; then
      cp -p "${lpoptions_files[$i]}" "$saved_dir/lpoptions.$i"
    fi
  done
  [ -d "$user_cups_dir" ] || touch "$saved_dir/user_cups_dir_absent"
}

start_scheduler() {
  local f
  if [ ! -f "$saved_dir/new_state_files" ]; then
    for f in printers.conf classes.conf subscriptions.conf; do
      [ -e "$cups_dir/$f" ] || echo "$cups_dir/$f"
    done >"$saved_dir/new_state_files"
  fi
  mkdir -p /run/cups
  # It outlives this run when another run still prints; the lock stays with this script.
  /usr/sbin/cupsd -f >/dev/null 2>&1 {lock_fd}>&- &
  local pid=$!
  process_tag "$pid" >"$saved_dir/cupsd"
  for _ in $(seq 1 100); do
    scheduler_running && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
}

stop_scheduler() {
  local tag f
  tag=$(cat "$saved_dir/cupsd")
  if alive "$tag" && [ "$(cat "/proc/${tag%% *}/comm")" = cupsd ]; then
    kill "${tag%% *}"
    for _ in $(seq 1 50); do
      alive "$tag" || break
      sleep 0.2
    done
  fi
  # State files the scheduler we started wrote for the first time.
  while read -r f; do
    rm -f "$f" "$f.O"
  done <"$saved_dir/new_state_files"
}

restore_shared_state() {
  [ -d "$saved_dir" ] || return
  # Owner, mode and times as they were too: setting a default may write a file anew.
  for i in "${!lpoptions_files[@]}"; do
    if [ -f "$saved_dir/lpoptions.$i" ]; then
      cp -p "$saved_dir/lpoptions.$i" "${lpoptions_files[$i]}"
    else
      rm -f "${lpoptions_files[$i]}"
    fi
  done
  if [ -f "$saved_dir/user_cups_dir_absent" ]; then
    rmdir "$user_cups_dir" 2>/dev/null
  fi
  if [ -f "$saved_dir/cupsd" ]; then
    stop_scheduler
  fi
  rm -rf "$saved_dir"
  rmdir "$runs_dir" "$state_dir"
}

cleanup() {
  # A run that ends early ends the command and everything it started (the command's group).
  if [ -n "$child" ] && kill -0 "$child" 2>/dev/null; then
    kill -TERM -- "-$child" 2>/dev/null
    wait "$child" 2>/dev/null
  fi
  [ "$registered" -eq 1 ] || return
  remove_printer "$printer" "$work_dir"
  lock
  rm -f "$runs_dir/$$"
  prune_dead_runs
  no_runs && restore_shared_state
  unlock
}

run_plain() {
  "$@"
  exit $?
}

if [ "$(id -u)" -ne 0 ] || [ ! -x /usr/sbin/cupsd ] || ! command -v lpadmin >/dev/null 2>&1 ||
  [ ! -f "$cups_dir/cups-pdf.conf" ] || ! command -v flock >/dev/null 2>&1; then
  note "CUPS with cups-pdf cannot be set up here (needs root, cupsd, lpadmin, flock and cups-pdf)"
  run_plain "$@"
fi

work_dir=$(mktemp -d "${TMPDIR:-/tmp}/xingya-printer.XXXXXX")
printer="XingyaPDF_${work_dir##*.}"
pdf_dir="$work_dir/pdf"

trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

lock
mkdir -p "$runs_dir"
chmod 0700 "$state_dir"
prune_dead_runs
no_runs && save_shared_state
scheduler_running || start_scheduler
printf '%s\n' "$(process_tag "$$")" "$printer" "$work_dir" >"$runs_dir/$$"
registered=1
unlock

if ! scheduler_running; then
  note "the CUPS scheduler did not start"
  run_plain "$@"
fi

mkdir -p "$pdf_dir"
# cups-pdf writes as the job's user, or as its anonymous user; let either write here.
chmod 0755 "$work_dir"
chmod 1777 "$pdf_dir"
{
  grep -Ev '^[[:space:]]*(Out|AnonDirName|Log)[[:space:]]' "$cups_dir/cups-pdf.conf"
  echo "Out $pdf_dir"
  echo "AnonDirName $pdf_dir"
  echo "Log $work_dir"
} >"$cups_dir/cups-pdf-$printer.conf"

ppd=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ { print $1; exit }')
if ! lpadmin -p "$printer" -E -v "cups-pdf:/$printer" -m "${ppd:-$fallback_ppd}" >/dev/null 2>&1
then
  note "the printer $printer could not be added"
  unset PRINTER LPDEST
  run_plain "$@"
fi

export PRINTER="$printer" XINGYA_TEST_PRINTER="$printer" XINGYA_TEST_PDF_DIR="$pdf_dir"
unset LPDEST
# In the background, so that a signal to this script cleans up at once, and in a process group
# of its own (job control), so that cleaning up reaches the command's children too; stdin stays
# the script's.
set -m
"$@" <&0 &
child=$!
set +m
wait "$child"
status=$?
child=""
exit "$status"
