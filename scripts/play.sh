#!/usr/bin/env bash
# Installs what is missing, builds the game, and plays it: in a window when there is a display,
# otherwise headless, playing itself and saying what it did. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target archery
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/archery "$@"
fi
echo "play: no display found, playing headless with --autoplay"
exec build/release/app/archery --headless --autoplay "$@"
