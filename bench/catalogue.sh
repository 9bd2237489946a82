#!/usr/bin/env bash
# The catalogue reader and the installed-state detection on 500 items, against
# the bare profile, registry, file and device calls they make. The two sides
# take turns, a few times each, and the best time of each counts. Under
# run-all.sh the session is shared.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/wine-session.sh"
wine_session_join
wine "$BUILD_DIR/bench/catalogue_bench.exe"
