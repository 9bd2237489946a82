#!/usr/bin/env bash
# Tabulon's analysis of a generated support CD against a bare FindFirstFileA
# walk of the same folders that reads the same setup and language files, and a
# regeneration of the listing after a tick change. The CD (20,000 folders, 100,000 files) is generated on the first run
# into the build tree and kept. Under run-all.sh the session is shared.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/wine-session.sh"
wine_session_join
data="$BUILD_DIR/bench-data/filelist"
mkdir -p "$data"
wine "$BUILD_DIR/bench/filelist_bench.exe" "$(winepath -w "$data")"
