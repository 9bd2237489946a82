#!/usr/bin/env bash
# CTest's emulator: runs one Windows program under the build's Wine prefix.
source "$(dirname "$0")/wine-env.sh"
exec wine "$@"
