#!/usr/bin/env bash
# Runs every benchmark of this folder in one Wine session. BUILD_DIR may be set
# by the caller (the Makefile's `make bench` does).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/wine-session.sh"
wine_session_begin
trap wine_session_end EXIT
export BENCH_WINE_SESSION=1

status=0
for bench in "$here"/*.sh; do
  [ "$bench" = "$here/run-all.sh" ] && continue
  echo "== $(basename "$bench")"
  "$bench" || status=$?
done
exit $status
