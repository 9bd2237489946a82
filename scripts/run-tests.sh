#!/usr/bin/env bash
# Runs every test of the build under Wine; extra arguments go to ctest.
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
wine_session_begin
trap wine_session_end EXIT
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
