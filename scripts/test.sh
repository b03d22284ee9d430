#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the address and undefined-behaviour
# sanitizer build runs them all (and compiles the benchmarks), the thread sanitizer build runs the
# threaded suites (the folders under tests/ whose name ends in _threads). The plain debug preset
# is for working by hand: `cmake --preset debug && cmake --build --preset debug && ctest --preset debug`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/format.sh --check
jobs=$(nproc)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
bash scripts/include-graph.sh >/dev/null

echo "== asan"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== tsan"
cmake --preset tsan >/dev/null
thread_suites=()
for dir in tests/*_threads; do
  [ -d "$dir" ] && thread_suites+=("tests_$(basename "$dir")")
done
cmake --build --preset tsan -j "$jobs" --target "${thread_suites[@]}"
ctest --preset tsan -j "$jobs"
