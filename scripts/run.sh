#!/usr/bin/env bash
# Installs the dependencies, builds the game and runs it against the local server:
# in a window when a display exists, headless otherwise. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
# content/remote holds what the content server offers for download; a fresh clone has nothing there yet.
mkdir -p userdata/server content/remote
PORT=${KITCHEN_PORT:-18080}
build/release/kitchen-server --port "$PORT" --data userdata/server --content content/remote --products content/Configs &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
# The game's first requests go out at once: start it only when the server answers.
answers() {
  ( exec 3<>"/dev/tcp/127.0.0.1/$PORT" && printf 'GET /health HTTP/1.0\r\n\r\n' >&3 && head -n 1 <&3 | grep -q ' 200' ) 2>/dev/null
}
for _ in $(seq 100); do
  answers && break
  kill -0 "$SERVER" 2>/dev/null || { echo "kitchen-server did not start" >&2; exit 1; }
  sleep 0.1
done
answers || { echo "kitchen-server does not answer on port $PORT" >&2; exit 1; }
mode=()
[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && mode=(--headless)
build/release/kitchen "${mode[@]}" --server "http://127.0.0.1:$PORT" --userdata userdata/player --content content "$@"
