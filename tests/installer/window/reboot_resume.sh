#!/usr/bin/env bash
# A run of Dorvane.exe that ends in a real reboot, and its resume after the
# next logon, in a Wine prefix of its own: there a reboot request ends every
# process of the prefix, and Wine runs no RunOnce entry of the user after it,
# so the test plays the logon itself (reboot_resume_driver.cpp).
#
#   reboot_resume.sh setup          make the prefix (when missing)
#   reboot_resume.sh test DRIVER    the run, the reboot, the logon and the resume
#   reboot_resume.sh end            stop the prefix's wineserver
set -uo pipefail
source "$(dirname "$0")/../../support/side_prefix.sh" reboot

fail() { echo "FAILED: $*"; exit 1; }

# Every program of the prefix writes to a file, never to the test's output:
# what the reboot starts would otherwise keep CTest waiting on it.
half() {
  local log="$WINEPREFIX/drive_c/reboot_resume_$1.log"
  wine "$driver" "$1" 'C:\reboot_resume.ini' </dev/null >"$log" 2>&1
  local code=$?
  tr -d '\r' <"$log" | grep -v '^[0-9a-f]*:err:' || true
  return $code
}

case "$1" in
setup)
  side_prefix_setup
  side_prefix_serve
  ;;
test)
  driver=$2
  # What a run that failed before its logon may have left.
  rm -rf "$WINEPREFIX/drive_c/reboot_resume.ini" "$WINEPREFIX"/drive_c/windows/Dorvane* \
    "$WINEPREFIX"/drive_c/users/*/Temp/sct_*
  wine reg delete 'HKLM\Software\SupportCDTests' /f /reg:64 </dev/null >/dev/null 2>&1
  half run
  code=$?
  log="$WINEPREFIX/drive_c/reboot_resume_run.log"
  grep -q FAILED "$log" && fail "the run before the reboot"
  [ "$code" -eq 0 ] && grep -q 'waiting for the reboot' "$log" || fail "the run did not end in a reboot ($code)"
  half logon || fail "the resume after the logon"
  echo "The run rebooted and resumed after the logon as expected"
  ;;
end)
  side_prefix_end
  ;;
esac
