#!/usr/bin/env bash
# A small file system that the tests can fill, for the tests of a full disk:
#
#   small_disk.sh mount DIR SIZE   a tmpfs of SIZE (mount's notation) at DIR
#   small_disk.sh unmount DIR      undoes it and removes DIR
#
# When it cannot mount (not root, no tmpfs), DIR.reason says why; the tests
# then skip with that reason. The script itself always succeeds, so that the
# tests run and say so.
set -u
action=$1
dir=$2

release() {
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
esac
exit 0
