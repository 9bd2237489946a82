#!/usr/bin/env bash
# A whole install run of Dorvane.exe on 50 items against a bare loop of the
# same setups, and the window's answer times during the run (about two
# minutes: the specified wait sleeps a second after each check). Under
# run-all.sh the session is shared.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/wine-session.sh"
wine_session_join
wine "$BUILD_DIR/bench/install_run_bench.exe"
