# Sourced by the scripts that run Windows programs: the build's own Wine prefix,
# never the user's ~/.wine. BUILD_DIR may be set by the caller.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$top/build}
export WINEPREFIX=${WINEPREFIX_OVERRIDE:-$BUILD_DIR/wineprefix}
# A 64-bit prefix: the 32-bit programs then run as on 64-bit Windows, with both
# registry views.
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# The test runner keeps its Xvfb display here so that ctest started by hand finds it.
# A file left by a session that was killed names a display that is gone: it
# counts only while the display's lock file is there.
if [ -z "${DISPLAY:-}" ] && [ -f "$BUILD_DIR/xvfb.display" ]; then
  _display=$(cat "$BUILD_DIR/xvfb.display")
  if [ -e "/tmp/.X${_display#:}-lock" ]; then export DISPLAY=$_display; fi
  unset _display
fi
