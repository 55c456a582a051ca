#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Corvane and starts it.
# The simulated demo device is plugged in (and made first, when there are no simulated
# devices at all), so the application has something to show at once. Without a display
# the application runs on a virtual X server.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup-debian.sh"
"$top/scripts/build.sh"
bin="${CORVANE_BUILD_DIR:-$top/build}/bin"

if [ ! -x "$bin/corvane" ]; then
  echo "run: the build did not produce $bin/corvane" >&2
  exit 1
fi

sim="$bin/corvane-simdevice"
if [ -x "$sim" ]; then
  devices="$("$sim" list 2>/dev/null || true)"
  if [ -z "$devices" ]; then
    "$sim" create demo --preset iphone >/dev/null &&
      "$sim" populate demo >/dev/null ||
      echo "run: could not create the demo device; starting without it" >&2
  fi
  if "$sim" list 2>/dev/null | grep -q '^demo[[:space:]]'; then
    "$sim" plug demo >/dev/null || echo "run: could not plug in the demo device" >&2
  fi
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; starting Corvane on a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$bin/corvane" "$@"
fi
exec "$bin/corvane" "$@"
