# Sourced by a test that runs in a Wine prefix of its own beside the build's
# ($BUILD_DIR/wineprefix-NAME), made once and kept for later runs:
#
#   source side_prefix.sh NAME
#   side_prefix_setup     make the prefix when it is missing, give it the fonts
#   side_prefix_serve     start its persistent wineserver and Wine's services
#   side_prefix_end       stop its wineserver and everything it runs
export WINEPREFIX_OVERRIDE="$BUILD_DIR/wineprefix-$1"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-fonts.sh"
export WINEARCH=win64

side_prefix_setup() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  wine_windows_fonts
}

# The services start with their output going nowhere: started later by a
# test's program, they would inherit the test's output and keep CTest waiting.
side_prefix_serve() {
  wineserver -p 2>/dev/null || true
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

side_prefix_end() {
  wineserver -k 2>/dev/null || true
}
