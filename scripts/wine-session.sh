# Sourced: prepares the build's Wine prefix, an Xvfb display when there is none,
# and one persistent wineserver, so that each program start costs milliseconds.
# wine_session_end stops what wine_session_begin started.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine-fonts.sh"

# CD-ROM drives for the tests: R: and T: over the folders $BUILD_DIR/cdrom/r
# and .../t, which tests fill through the drive letters, and S: over a folder
# that never exists, a drive without a disc. Wine's mount manager reads the
# drive types when it starts, so this must run before the session's wineserver.
wine_cdrom_drives() {
  local letter marked=1
  for letter in r s t; do
    if [ "$letter" = s ]; then
      ln -sfn "$BUILD_DIR/cdrom/no-disc" "$WINEPREFIX/dosdevices/s:"
    else
      mkdir -p "$BUILD_DIR/cdrom/$letter"
      ln -sfn "$BUILD_DIR/cdrom/$letter" "$WINEPREFIX/dosdevices/$letter:"
    fi
    grep -q "^\"$letter:\"=\"cdrom\"" "$WINEPREFIX/system.reg" || marked=0
  done
  if [ "$marked" = 0 ]; then
    echo "Marking R:, S: and T: as CD-ROM drives in $WINEPREFIX"
    for letter in r s t; do
      wine reg add 'HKLM\Software\Wine\Drives' /v "$letter:" /d cdrom /f /reg:64 >/dev/null 2>&1 || true
    done
    wineserver -w
  fi
}

# A prefix made before the tests needed both registry views is a 32-bit one;
# Wine refuses to run it as 64-bit, so it is made anew.
wine_replace_32bit_prefix() {
  [ -f "$WINEPREFIX/system.reg" ] || return 0
  grep -q '^#arch=win64' "$WINEPREFIX/system.reg" && return 0
  echo "Replacing the 32-bit Wine prefix $WINEPREFIX by a 64-bit one"
  WINEARCH= wineserver -k 2>/dev/null || true
  WINEARCH= wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}

wine_session_begin() {
  mkdir -p "$BUILD_DIR"
  wine_replace_32bit_prefix
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  wine_cdrom_drives
  wine_windows_fonts
  if [ -z "${DISPLAY:-}" ]; then
    local n=$((90 + RANDOM % 400))
    while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    _xvfb_pid=$!
    export DISPLAY=":$n"
    echo "$DISPLAY" >"$BUILD_DIR/xvfb.display"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  fi
  wineserver -p 2>/dev/null || true
  # Start Wine's own services now, with their output going nowhere: started by a
  # test, they would inherit its output pipe and keep CTest waiting on it.
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
  wine_desktop_holder
}

# Wine's desktop process (explorer.exe) ends a second after the last program
# that used the desktop, and the next program with a window starts it again
# as its child: it would hold that test's output pipe, and CTest would wait for
# the test, past its time-out too, as long as other tests keep the desktop in use.
# The holder (tests/support/desktop_holder.cpp) keeps the desktop, started here
# with its output going nowhere, in use until the wineserver ends; the session
# goes on once the desktop is up. A build without the holder goes without.
wine_desktop_holder() {
  local holder="$BUILD_DIR/tests/desktop_holder.exe" ready="$WINEPREFIX/desktop-holder.ready"
  [ -f "$holder" ] || return 0
  rm -f "$ready"
  wine "$holder" "Z:$ready" </dev/null >/dev/null 2>&1 &
  for _ in $(seq 100); do [ -e "$ready" ] && break; sleep 0.1; done
  [ -e "$ready" ] || echo "The desktop holder did not start: a test may wait for Wine's desktop process" >&2
  rm -f "$ready"
}

wine_session_end() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  if [ -n "${_xvfb_pid:-}" ]; then
    kill "$_xvfb_pid" 2>/dev/null || true
    rm -f "$BUILD_DIR/xvfb.display"
  fi
}

# For a script that runs alone or under one that holds a session already and
# says so in BENCH_WINE_SESSION: begins a session only when none is shared, and
# ends it when the script exits.
wine_session_join() {
  if [ -z "${BENCH_WINE_SESSION:-}" ]; then
    wine_session_begin
    trap wine_session_end EXIT
  fi
}
