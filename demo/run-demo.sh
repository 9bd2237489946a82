#!/usr/bin/env bash
# Shows the console tools at work on a copy of the demo support CD: a merge of an
# update script into a setup file, a driver folder added to an answer file, and a
# replacement throughout a file. Prints what each run changed.
#
# Then the installer does its whole job on the CD: the setup launcher writes
# the catalogue into the Windows directory and starts Dorvane, which installs
# the items through their setups (stand-ins that write the versions the
# catalogue's checks look for). On a virtual display the run is unattended
# ("-recover"); on the user's own display the user presses GO. Screenshots of
# the window before and after the run are saved as PNG files.
#
# Last, the file-list generator describes a fresh copy of the CD: a "Generate"
# run writes FILELIST.TXT into the CD's root and the demo prints it; a
# "Preview" run shows the main window with the tree and the listing, which is
# saved as a screenshot (on a virtual display) or left to the user (on the
# user's own display).
set -euo pipefail
demo=$(cd "$(dirname "$0")" && pwd)
own_display=${DISPLAY:-}
source "$demo/../scripts/wine-session.sh"
wine_session_begin
trap wine_session_end EXIT

bin="$BUILD_DIR/bin"
work="$BUILD_DIR/demo"
rm -rf "$work" && mkdir -p "$work"
cp -r "$demo/SupportCD" "$work/SupportCD"
cd "$work/SupportCD/Bin"

# Runs one tool in the folder of the file it edits and shows the change.
show() {
  local folder=$1 file=$2; shift 2
  echo
  echo "== $folder> $*"
  cp "$folder/$file" "$work/before"
  local rc=0
  (cd "$folder" && wine "$bin/$1" "${@:2}") || rc=$?
  echo
  echo "(exit code $rc)"
  diff -u --label "$file (before)" --label "$file (after)" "$work/before" "$folder/$file" | tr -d '\r' || true
}

show LAN TavoSetup.ini grafter.exe update.ini TavoSetup.ini
show Unattend WINNT.SIF reroute.exe WINNT.SIF 'Drivers\Audio'
show Audio TavoSetup.ini swapline.exe TavoSetup.ini R1.88 R1.89
echo
echo "The edited CD is in $work/SupportCD"

# --- The installer --------------------------------------------------------
cd "$work"
cd_root="$work/SupportCD"
program="$cd_root/Bin/Dorvane"
mkdir -p "$program"
cp "$bin/Dorvane.exe" "$bin/RoRadozAver.dll" "$bin/copy.avi" "$bin/16copy.avi" "$bin/VeZoveRaded.dll" \
   "$bin/Loading.exe" "$program/"
cp -r "$bin/English" "$program/English"
printf '[Language]\r\nName=English\r\nFolder=English\r\n' >"$program/RoRadozAver.ini"
cp "$bin/Zoradid.exe" "$cd_root/Bin/"

# Each item's setup: a stand-in that takes a moment and writes the version
# that the catalogue offers, where the item's checks and finish signal look.
while IFS='|' read -r item version; do
  folder="$cd_root/Bin/$item"
  cp "$bin/TavoSetup.exe" "$folder/"
  # The stand-in reads its script from the CD's own TavoSetup.ini: the log
  # goes into its [Setup] section, the install steps into a section of their own.
  log=$(winepath -w "$folder/setup.log" | sed 's/\\/\\\\/g')
  sed -i "0,/^\[Setup\]/s//[Setup]\r\nLog=$log/" "$folder/TavoSetup.ini"
  printf '[Install]\r\nStep1=sleep|800\r\nStep2=set|HKEY_LOCAL_MACHINE\\SOFTWARE\\DemoBoard\\%s|Version|string|%s\r\n' \
    "$item" "$version" >>"$folder/TavoSetup.ini"
done <<'ITEMS'
Chipset|9.1.1.1014
Audio|R1.88
LAN|5.611.1007
RAID|4.2.0.1002
VGA|8.15.10.2900
Monitor|2.3.0
ITEMS

wine reg delete 'HKLM\SOFTWARE\DemoBoard' /f /reg:64 >/dev/null 2>&1 || true
wine reg import "$demo/preinstalled.reg" /reg:64 >/dev/null 2>&1
shots="$work/screenshots"
mkdir -p "$shots"

# The main window is 669 x 397 pixels at the centre of the screen.
shoot() {
  local name=$1
  local size=$(xdpyinfo | awk '/dimensions:/ {print $2}')
  local w=${size%x*} h=${size#*x}
  import -window root -crop "680x410+$(((w - 680) / 2))+$(((h - 410) / 2))" "$shots/$name.png" 2>/dev/null \
    || import -window root "$shots/$name.png"
}

# Starts the launcher, waits until Dorvane's window has been drawn, takes a
# picture of it, and ends this look at the installer.
look() {
  local name=$1
  wine "$cd_root/Bin/Zoradid.exe" >/dev/null 2>&1 &
  local launcher=$!
  sleep 5
  shoot "$name"
  local pid
  for pid in $(pgrep -f '[S]upportCD.Bin.Dorvane.Dorvane.exe' || true); do kill "$pid" 2>/dev/null || true; done
  wait "$launcher" || true
  for _ in $(seq 20); do pgrep -f '[S]upportCD.Bin.Dorvane.Dorvane.exe' >/dev/null || break; sleep 0.5; done
}

windir=$(wine cmd /c echo %windir% 2>/dev/null | tr -d '\r')
run_log=$(winepath -u "$windir\\Kocd_log.ini")
rm -f "$run_log"

# Waits until the Dorvane that the launcher started has ended (the session's
# wineserver is persistent, so waiting for it would never end). The bracket
# keeps the pattern from matching a shell whose command line carries it.
wait_for_dorvane() {
  while pgrep -f '[S]upportCD.Bin.Dorvane.Dorvane.exe' >/dev/null; do sleep 0.5; done
}

echo
echo "== The installer on the demo support CD"
if [ -n "$own_display" ]; then
  echo "Dorvane shows the demo CD's items on your display: press GO to install them, then close it."
  wine "$cd_root/Bin/Zoradid.exe" >/dev/null 2>&1 || true
  sleep 2
  wait_for_dorvane
else
  look before
  rm -f "$run_log"
  echo "Installing unattended (Zoradid.exe -recover) ..."
  wine "$cd_root/Bin/Zoradid.exe" -recover >/dev/null 2>&1 || true
  # The unattended run ends the program when it is done.
  sleep 2
  timeout 60 bash -c "$(declare -f wait_for_dorvane); wait_for_dorvane" || echo "(the run did not end within a minute)"
fi
# The run's own log, before another start of Dorvane writes a fresh one.
[ -f "$run_log" ] && cp "$run_log" "$work/Kocd_log.ini" || rm -f "$work/Kocd_log.ini"
[ -n "$own_display" ] || look after

echo
echo "What each setup received (arguments|working folder):"
for item in Chipset Audio LAN RAID VGA Monitor; do
  log="$cd_root/Bin/$item/setup.log"
  printf '  %-8s %s\n' "$item" "$( [ -f "$log" ] && tr -d '\r' <"$log" | paste -sd ' ' || echo '(not started)')"
done
echo
echo "Installed versions found afterwards:"
for item in Chipset Audio LAN RAID VGA Monitor; do
  version=$( (wine reg query "HKLM\\SOFTWARE\\DemoBoard\\$item" /v Version /reg:64 2>/dev/null || true) |
            tr -d '\r' | awk '/Version/ {print $3}')
  printf '  %-8s %s\n' "$item" "${version:-(none)}"
done
echo
if [ -f "$work/Kocd_log.ini" ]; then
  echo "The run log (Kocd_log.ini, as the run wrote it when GO was pressed), the state of each item:"
  tr -d '\r' <"$work/Kocd_log.ini" |
    grep -E '^\([0-9]+\)(Title|Selected|Done|OldVersion|isUninstalled)=' | sed 's/^/  /' || true
else
  echo "No run log: the run did not start."
fi
if [ -z "$own_display" ]; then
  echo
  echo "Screenshots of the main window before and after the run: $shots/before.png, $shots/after.png"
fi

# --- The file-list generator ----------------------------------------------
tabulon_cd="$work/TabulonCD"
rm -rf "$tabulon_cd"
cp -r "$demo/SupportCD" "$tabulon_cd"
cp "$bin/Tabulon.exe" "$tabulon_cd/Bin/"
cd "$tabulon_cd/Bin"
# Tabulon shows its main window maximised. A window handed to the X window
# manager is maximised by the manager, and the display has none: the window
# would keep its first size and show only part of itself. Wine manages
# Tabulon's windows itself, as in the window tests: it maximises the window to
# the screen and draws the frames and captions, as Windows does.
wine reg add 'HKCU\Software\Wine\AppDefaults\Tabulon.exe\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

# The source-folder dialog offers the CD's root (the parent of Bin); this
# presses one of its buttons ("Preview" or "Generate", at their places in the
# dialog's client area of 420 x 113 pixels) once the dialog is there.
press_in_scd_dialog() {
  local x=$1 y=$2 dialog=""
  for _ in $(seq 100); do
    dialog=$(xdotool search --onlyvisible --name '^Select a SCD$' 2>/dev/null | head -1 || true)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || { echo "(the source-folder dialog did not appear)"; return 1; }
  # The X window holds the whole dialog, its frame and caption too: the frame
  # is as wide on the left as at the bottom, the caption takes the rest above.
  local WIDTH=0 HEIGHT=0
  eval "$(xdotool getwindowgeometry --shell "$dialog" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=[0-9]+$' || true)"
  [ "$WIDTH" -ge 420 ] && [ "$HEIGHT" -ge 113 ] || { echo "(the source-folder dialog has gone before its press)"; return 1; }
  local frame=$(((WIDTH - 420) / 2))
  x=$((x + frame))
  y=$((y + HEIGHT - 113 - frame))
  # A press that comes before the dialog takes input is lost: press again
  # until the dialog has gone, giving each press time to take effect.
  local try wait
  for try in $(seq 5); do
    sleep 0.5
    xdotool mousemove --window "$dialog" "$x" "$y" click 1
    for wait in $(seq 20); do
      sleep 0.2
      xdotool search --onlyvisible --name '^Select a SCD$' >/dev/null 2>&1 || return 0
    done
  done
  echo "(the source-folder dialog did not take the press)"
  return 1
}

echo
echo "== The file-list generator on the demo support CD: a \"Generate\" run"
wine Tabulon.exe >/dev/null 2>&1 &
tabulon=$!
rc=0
if press_in_scd_dialog 209 86; then
  wait "$tabulon" || rc=$?
else
  wine taskkill /im Tabulon.exe >/dev/null 2>&1 || true
  wait "$tabulon" || true
  rc=1
fi
echo "(exit code $rc)"
if [ -f "$tabulon_cd/FILELIST.TXT" ]; then
  echo "FILELIST.TXT in the CD's root:"
  echo
  tr -d '\r' <"$tabulon_cd/FILELIST.TXT" | sed 's/^/  /'
else
  echo "(no FILELIST.TXT was written)"
fi

echo
echo "== The file-list generator: a \"Preview\" run"
if [ -n "$own_display" ]; then
  echo "Tabulon shows the CD's tree and listing on your display: tick, untick, Compact, Save, then close it."
  wine Tabulon.exe >/dev/null 2>&1 || true
else
  wine Tabulon.exe >/dev/null 2>&1 &
  tabulon=$!
  press_in_scd_dialog 125 86 || true
  # The main window appears once the analysis has been handed over, and the
  # waiting window ("Tabulon " with its blank) goes right after; the
  # screenshot takes the part of the screen the main window shows (a
  # maximised window's frame lies beyond the screen's edges).
  for _ in $(seq 100); do
    sleep 0.2
    [ -n "$(xdotool search --onlyvisible --name '^Tabulon $' 2>/dev/null || true)" ] && continue
    [ -n "$(xdotool search --onlyvisible --name '^Tabulon$' 2>/dev/null || true)" ] && break
  done
  sleep 1
  shots_dir="$work/screenshots"
  mkdir -p "$shots_dir"
  geometry=""
  size=$(xdpyinfo | awk '/dimensions:/ {print $2}')
  screen_w=${size%x*} screen_h=${size#*x}
  for window in $(xdotool search --onlyvisible --name '^Tabulon$' 2>/dev/null || true); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "${WIDTH:-0}" -gt 400 ]; then
      left=$((X > 0 ? X : 0)) top=$((Y > 0 ? Y : 0))
      right=$((X + WIDTH < screen_w ? X + WIDTH : screen_w)) bottom=$((Y + HEIGHT < screen_h ? Y + HEIGHT : screen_h))
      geometry="$((right - left))x$((bottom - top))+${left}+${top}"
    fi
  done
  if [ -n "$geometry" ]; then
    import -window root -crop "$geometry" "$shots_dir/tabulon.png" 2>/dev/null || true
  else
    import -window root "$shots_dir/tabulon.png" 2>/dev/null || true
  fi
  # Closing the window as a user would: the defaults it wrote are deleted.
  wine taskkill /im Tabulon.exe >/dev/null 2>&1 || true
  wait "$tabulon" || true
  echo "Screenshot of Tabulon's main window: $shots_dir/tabulon.png"
fi
