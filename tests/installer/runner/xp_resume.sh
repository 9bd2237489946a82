#!/usr/bin/env bash
# The restart registration before Windows 6, tested for real in a Wine prefix
# of its own that reports Windows XP. The prefix is made once and kept beside
# the build's own; its wineserver runs from "setup" to "end".
#
#   xp_resume.sh setup          make the prefix (when missing) and set XP
#   xp_resume.sh test PROBE     run the probe there and check what it left
#   xp_resume.sh end            stop the prefix's wineserver
set -euo pipefail
source "$(dirname "$0")/../../support/side_prefix.sh" xp

fail() { echo "FAILED: $*"; exit 1; }

case "$1" in
setup)
  side_prefix_setup
  wine reg add 'HKCU\Software\Wine' /v Version /d winxp /f >/dev/null 2>&1
  side_prefix_serve
  ;;
test)
  probe=$2
  folder="$WINEPREFIX/drive_c/XP Prog"
  rm -rf "$folder" && mkdir -p "$folder"
  cp "$probe" "$BUILD_DIR/bin/VeZoveRaded.dll" "$BUILD_DIR/bin/Loading.exe" "$folder/"
  printf '[Tasks]\r\nKey=HKEY_CURRENT_USER\\Software\\SupportCDTests\\xptasks\r\n' >"$folder/VeZoveRaded.ini"
  run() { wine 'C:\XP Prog\resume_probe.exe' "$@" 2>/dev/null | tr -d '\r'; }

  version=$(run version)
  [[ "$version" == version=5.* ]] || fail "the prefix reports $version, not Windows XP"

  windir=$(wine cmd /c echo %windir% 2>/dev/null | tr -d '\r')
  expected="runonce=\"$windir\\XP Prog\\resume_probe.exe\" 10 -I5"
  got=$(run register 00 -I5)
  [ "$got" = "$expected" ] || fail "register gave '$got', expected '$expected'"
  # No scheduled task before Windows 6.
  if wine reg query 'HKCU\Software\SupportCDTests\xptasks\TAVODorvane' >/dev/null 2>&1; then
    fail "a scheduled task was registered"
  fi
  got=$(run withdraw)
  [ "$got" = "runonce=<none>" ] || fail "withdraw gave '$got'"
  got=$(run withdraw)
  [ "$got" = "runonce=<none>" ] || fail "a second withdraw gave '$got'"
  rm -rf "$folder"
  echo "The restart before Windows 6: registered and withdrawn as expected"
  ;;
end)
  side_prefix_end
  ;;
esac
