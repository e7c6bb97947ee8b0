#!/usr/bin/env bash
# Starts the application, or says how to get a display when there is none.
set -euo pipefail
program="$1"
shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found. Start Квелто on a virtual display with:"
  echo "  xvfb-run -a -s '-screen 0 1280x900x24' make run"
  exit 1
fi
exec "$program" "$@"
