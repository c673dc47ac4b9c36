#!/usr/bin/env bash
# Installs the dependencies, builds the game and runs it against the local server:
# in a window when a display exists, headless otherwise. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
mkdir -p userdata/server
PORT=${KITCHEN_PORT:-18080}
build/release/kitchen-server --port "$PORT" --data userdata/server --content content/remote --products content/Configs &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
mode=()
[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && mode=(--headless)
build/release/kitchen "${mode[@]}" --server "http://127.0.0.1:$PORT" --userdata userdata/player --content content "$@"
