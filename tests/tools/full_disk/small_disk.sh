#!/usr/bin/env bash
# A small file system that the tests can fill, for the tests of a full disk:
#
#   small_disk.sh mount DIR SIZE   a tmpfs of SIZE (mount's notation) at DIR
#   small_disk.sh unmount DIR      undoes it and removes DIR
#   small_disk.sh windows DIR WINDOWS COMMAND...
#                                  runs COMMAND with the folder WINDOWS (a Wine
#                                  prefix's drive_c/windows) on the small disk
#
# When it cannot mount (not root, no tmpfs), DIR.reason says why; the tests
# then skip with that reason. The script itself always succeeds, so that the
# tests run and say so.
#
# A program's Windows directory is always C:\windows under Wine. For the time
# of COMMAND an overlay covers it whose upper layer lies on the small disk:
# what is read there comes from the prefix, what is written there takes the
# small disk's room and goes with the overlay. DIR.windows names the covered
# folder meanwhile, so that an overlay that a killed run left is undone by
# the next mount or unmount; DIR.windows-reason says why the overlay could not
# be made.
set -u
action=$1
dir=$2

release_windows() {
  [ -f "$dir.windows" ] || return 0
  local windows
  windows=$(cat "$dir.windows")
  if mountpoint -q "$windows" 2>/dev/null; then umount "$windows" 2>/dev/null || umount -l "$windows"; fi
  rm -rf "$dir/windows-upper" "$dir/windows-work"
  rm -f "$dir.windows"
}

release() {
  release_windows
  if mountpoint -q "$dir" 2>/dev/null; then umount "$dir" 2>/dev/null || umount -l "$dir"; fi
}

case $action in
mount)
  size=$3
  rm -f "$dir.reason"
  mkdir -p "$dir"
  # A mount left by a run that was killed is made anew, empty.
  release
  if [ "$(id -u)" != 0 ]; then
    echo "mounting a tmpfs needs root, and the tests run as $(id -un)" >"$dir.reason"
  elif ! output=$(mount -t tmpfs -o "size=$size" tmpfs "$dir" 2>&1); then
    echo "mount -t tmpfs failed: $output" >"$dir.reason"
  fi
  ;;
unmount)
  release
  rmdir "$dir" 2>/dev/null
  rm -f "$dir.reason"
  ;;
windows)
  windows=$3
  shift 3
  release_windows
  rm -f "$dir.windows-reason"
  if [ -f "$dir.reason" ]; then
    :  # the tests skip with that reason
  elif ! mountpoint -q "$dir"; then
    echo "no small disk is mounted at $dir" >"$dir.windows-reason"
  else
    mkdir -p "$dir/windows-upper" "$dir/windows-work"
    echo "$windows" >"$dir.windows"
    if ! output=$(mount -t overlay overlay \
      -o "lowerdir=$windows,upperdir=$dir/windows-upper,workdir=$dir/windows-work" "$windows" 2>&1); then
      echo "mount -t overlay over $windows failed: $output" >"$dir.windows-reason"
    fi
  fi
  trap 'release_windows; rm -f "$dir.windows-reason"' EXIT
  "$@"
  exit $?
  ;;
esac
exit 0
