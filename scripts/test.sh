#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Corvane and runs the whole test suite.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup-debian.sh"
"$top/scripts/check-format.sh"
"$top/scripts/build.sh"
build="${CORVANE_BUILD_DIR:-$top/build}"
export QT_QPA_PLATFORM=offscreen
unset QT_MEDIA_BACKEND
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
