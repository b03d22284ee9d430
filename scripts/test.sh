#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the address and undefined-behaviour
# sanitizer build runs them all (and compiles the benchmarks), the thread sanitizer build runs the
# threaded suites (the folders under tests/ whose name ends in _threads). The plain debug preset
# is for working by hand: `cmake --preset debug && cmake --build --preset debug && ctest --preset debug`.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each phase but the last says what it cost: its wall time and the CPU time of all it ran.
TIMEFORMAT="   %R s wall, %U s user, %S s system"
echo "== setup and checks"
time {
  bash scripts/setup.sh
  bash scripts/format.sh --check
  bash scripts/include-graph.sh >/dev/null
}
jobs=$(nproc)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Mesa's software rasteriser draws in the test's own thread: ctest already keeps every core busy,
# and threads of its own would cost more in handing work over than they gain.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}

echo "== asan"
time {
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
}
time ctest --preset asan -j "$jobs"

echo "== tsan"
time {
  cmake --preset tsan >/dev/null
  thread_suites=()
  for dir in tests/*_threads; do
    [ -d "$dir" ] && thread_suites+=("tests_$(basename "$dir")")
  done
  cmake --build --preset tsan -j "$jobs" --target "${thread_suites[@]}"
}
ctest --preset tsan -j "$jobs"
