#!/usr/bin/env bash
# Runs a command with a PDF printer (XingyaPDF) as the default printer when CUPS can be started
# here, and exports XINGYA_TEST_PDF_DIR, the folder the printer writes its PDF files into.
# When CUPS cannot be used, it says so in one line and runs the command anyway. Everything it
# changes (the cups-pdf output folder, the printer, the default, a scheduler it started) is put
# back on exit. Exits with the command's exit code.
set -uo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments...]" >&2
  exit 2
fi

readonly printer=XingyaPDF
readonly cups_pdf_conf=/etc/cups/cups-pdf.conf
# Default printers of the system and of this user, as libcups writes them; set aside for the run.
user_home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
readonly lpoptions_files=(/etc/cups/lpoptions "$user_home/.cups/lpoptions")
readonly user_cups_dir="$user_home/.cups"
readonly fallback_ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd

cupsd_pid=""
work_dir=""
conf_saved=0
user_cups_dir_made=0
printer_added=0
old_default=""
new_state_files=()

note() { echo "with-printer: $1; running without a PDF printer" >&2; }

scheduler_running() { [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; }

cleanup() {
  if [ "$printer_added" -eq 1 ]; then
    lpadmin -x "$printer" >/dev/null 2>&1
  fi
  if [ -n "$old_default" ] && [ "$old_default" != "$printer" ]; then
    lpadmin -d "$old_default" >/dev/null 2>&1
  fi
  # Copy back over the files rather than moving, so owner and mode stay as they were.
  if [ "$conf_saved" -eq 1 ]; then
    cat "$work_dir/cups-pdf.conf" >"$cups_pdf_conf"
  fi
  if [ -n "$work_dir" ]; then
    for i in "${!lpoptions_files[@]}"; do
      if [ -f "$work_dir/lpoptions.$i" ]; then
        cat "$work_dir/lpoptions.$i" >"${lpoptions_files[$i]}"
      else
        rm -f "${lpoptions_files[$i]}"
      fi
    done
    if [ "$user_cups_dir_made" -eq 1 ]; then
      rmdir "$user_cups_dir" 2>/dev/null
    fi
  fi
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
    # State files the scheduler we started wrote for the first time.
    for f in "${new_state_files[@]}"; do
      rm -f "$f" "$f.O"
    done
  fi
  if [ -n "$work_dir" ]; then
    rm -rf "$work_dir"
  fi
}

run_plain() {
  "$@"
  exit $?
}

if [ "$(id -u)" -ne 0 ] || [ ! -x /usr/sbin/cupsd ] || ! command -v lpadmin >/dev/null 2>&1 ||
  [ ! -f "$cups_pdf_conf" ]; then
  note "CUPS with cups-pdf cannot be set up here (needs root, cupsd, lpadmin and cups-pdf)"
  run_plain "$@"
fi

trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if ! scheduler_running; then
  for f in /etc/cups/printers.conf /etc/cups/classes.conf /etc/cups/subscriptions.conf; do
    [ -e "$f" ] || new_state_files+=("$f")
  done
  mkdir -p /run/cups
  /usr/sbin/cupsd -f >/dev/null 2>&1 &
  cupsd_pid=$!
  for _ in $(seq 1 100); do
    scheduler_running && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.2
  done
fi
if ! scheduler_running; then
  note "the CUPS scheduler did not start"
  "$@"
  exit $?
fi

work_dir=$(mktemp -d "${TMPDIR:-/tmp}/xingya-printer.XXXXXX")
pdf_dir="$work_dir/pdf"
mkdir -p "$pdf_dir"
# cups-pdf writes as the job's user, or as its anonymous user; let either write here.
chmod 0755 "$work_dir"
chmod 1777 "$pdf_dir"

cp "$cups_pdf_conf" "$work_dir/cups-pdf.conf" && conf_saved=1
[ -d "$user_cups_dir" ] || user_cups_dir_made=1
for i in "${!lpoptions_files[@]}"; do
  if [ -f "${lpoptions_files[$i]}" ]; then
    cp "${lpoptions_files[$i]}" "$work_dir/lpoptions.$i"
  fi
done
{
  grep -Ev '^[[:space:]]*(Out|AnonDirName)[[:space:]]' "$work_dir/cups-pdf.conf"
  echo "Out $pdf_dir"
  echo "AnonDirName $pdf_dir"
} >"$cups_pdf_conf"
# A default left in an lpoptions file would hide the one set below.
rm -f "${lpoptions_files[@]}"

old_default=$(LC_ALL=C lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
if ! lpstat -p "$printer" >/dev/null 2>&1; then
  printer_added=1
fi
ppd=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ { print $1; exit }')
if ! lpadmin -p "$printer" -E -v cups-pdf:/ -m "${ppd:-$fallback_ppd}" >/dev/null 2>&1 ||
  ! lpadmin -d "$printer" >/dev/null 2>&1; then
  note "the printer $printer could not be added"
  unset PRINTER LPDEST
  "$@"
  exit $?
fi

export XINGYA_TEST_PDF_DIR="$pdf_dir"
unset PRINTER LPDEST
"$@"
exit $?
