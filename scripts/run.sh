#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Corvane and starts it.
# Where no real device is present, a simulated demo device is created and plugged in,
# so the application has something to show at once.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup-debian.sh"
"$top/scripts/build.sh"
bin="${CORVANE_BUILD_DIR:-$top/build}/bin"

if [ -x "$bin/corvane-simdevice" ]; then
  if ! "$bin/corvane-simdevice" list 2>/dev/null | grep -q .; then
    "$bin/corvane-simdevice" create demo --preset iphone >/dev/null &&
      "$bin/corvane-simdevice" populate demo >/dev/null &&
      "$bin/corvane-simdevice" plug demo >/dev/null ||
      echo "run: could not create the demo device; starting without it" >&2
  fi
fi

if [ ! -x "$bin/corvane" ]; then
  echo "run: the Corvane application is not built yet (no $bin/corvane); the libraries and tools are in $bin."
  exit 0
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; starting Corvane on a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$bin/corvane" "$@"
fi
exec "$bin/corvane" "$@"
