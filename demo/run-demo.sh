#!/usr/bin/env bash
# Shows the console tools at work on a copy of the demo support CD: a merge of an
# update script into a setup file, a driver folder added to an answer file, and a
# replacement throughout a file. Prints what each run changed.
set -euo pipefail
demo=$(cd "$(dirname "$0")" && pwd)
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
