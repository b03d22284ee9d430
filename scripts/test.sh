#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the debug build, the address and
# undefined-behaviour sanitizer build, and the thread sanitizer build of the threaded suites
# (the folders under tests/ whose name ends in _threads).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

for preset in debug asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "== tsan"
cmake --preset tsan >/dev/null
thread_suites=()
for dir in tests/*_threads; do
  [ -d "$dir" ] && thread_suites+=("tests_$(basename "$dir")")
done
cmake --build --preset tsan -j "$jobs" --target "${thread_suites[@]}"
ctest --preset tsan -j "$jobs"
