#!/usr/bin/env bash
# Installs the dependencies, then builds and runs every test: a normal build, an
# ASan+UBSan build, and the fuzz targets for a bounded time. Each stage prints its own
# wall time, and the times are summed up at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
FUZZ_SECONDS=${FUZZ_SECONDS:-30}

times=()
stage_began=0
begin() { echo "== $1"; stage_began=$(date +%s); stage_name=$1; }
end() {
  local took=$(( $(date +%s) - stage_began ))
  echo "-- $stage_name: ${took}s"
  times+=("$stage_name: ${took}s")
}

begin "dependencies"
bash scripts/install-deps.sh
end

for preset in dev asan; do
  begin "build: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
  end
  begin "tests: $preset"
  ctest --preset "$preset" -j "$JOBS"
  end
done

begin "build: fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$JOBS"
end

# The fuzz targets run beside each other: each is one process for a fixed time.
begin "fuzz"
shopt -s nullglob
pids=()
names=()
for f in build/fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${name#fuzz_}"
  args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  echo "-- $name (${FUZZ_SECONDS}s)"
  "$f" -max_total_time="$FUZZ_SECONDS" -rss_limit_mb=2048 -print_final_stats=0 "${args[@]}" \
    >"build/fuzz/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    tail -50 "build/fuzz/${names[$i]}.log"
    echo "fuzz target ${names[$i]} failed"
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
end

echo "== stage times"
printf '%s\n' "${times[@]}"
echo "all test stages passed"
