#!/usr/bin/env bash
# Kills the headless game at random moments of autoplay and checks that the save survives each
# kill whole and with every win the run had reported. Most kills are kill -9; every tenth is a
# SIGTERM, which must end the run cleanly (status 0, run report printed).
#
# Before a kill the game is stopped (SIGSTOP) and its log and analytics read: what they say was
# won then is at least a frame old when the kill lands, after the game ran on for a few
# milliseconds (hundreds of headless frames). After the kill, sqlite3 checks the save:
#   - PRAGMA integrity_check is "ok";
#   - "Level" is at least the highest N of "Curr Level is: N" in the log and of the
#     "Win_Level_N_Classic" progression events in analytics.jsonl;
#   - "TutorialComplete" is 1 once a level was started;
#   - "Level" never went down since the previous kill of the same save.
# Saves are resumed for a few kills, then started afresh so that levels stay in the level table.
#
# Usage: scripts/kill-soak.sh [kills] [binary]   (defaults: 100, build/release/app/archery)
set -euo pipefail

kills=${1:-100}
binary=${2:-build/release/app/archery}
runs_per_save=5
work=$(mktemp -d "${TMPDIR:-/tmp}/archery-kill-soak-XXXXXX")
trap 'rm -rf "$work"' EXIT

if [[ ! -x $binary ]]; then
  echo "kill-soak: no game at $binary (build the release preset first)" >&2
  exit 2
fi
command -v sqlite3 >/dev/null || { echo "kill-soak: sqlite3 is needed" >&2; exit 2; }

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Random seconds in [low, high) with millisecond steps.
random_seconds() { awk -v low="$1" -v high="$2" -v r="$RANDOM$RANDOM" 'BEGIN { srand(r); printf "%.3f", low + rand() * (high - low) }'; }

stored() { sqlite3 "$save/prefs.sqlite" "select value from prefs where key = '$1'" 2>/dev/null || true; }

# The most the log and the analytics say was won so far (-1: nothing started yet).
reported_level() {
  local from_log from_analytics
  from_log=$(sed -n 's/^Curr Level is: \([0-9]*\)$/\1/p' "$log" 2>/dev/null | sort -n | tail -1)
  from_analytics=$(grep -o '"progression":"Win_Level_[0-9]*_Classic"' "$save/analytics.jsonl" 2>/dev/null |
    sed 's/[^0-9]//g' | sort -n | tail -1 || true)
  echo $(( ${from_log:--1} > ${from_analytics:--1} ? ${from_log:--1} : ${from_analytics:--1} ))
}

failures=0 sigkills=0 sigterms=0 checked_wins=0 max_level=0
fail() {
  echo "kill-soak: kill $kill: $*" >&2
  failures=$((failures + 1))
}

for ((kill = 1; kill <= kills; kill++)); do
  if (( (kill - 1) % runs_per_save == 0 )); then
    save="$work/save-$kill" log="$work/log-$kill" previous_level=0
  fi
  "$binary" --headless --autoplay --seed "$kill" --seconds 3600 --save-dir "$save" --log "$log" \
    >"$work/report" 2>/dev/null &
  pid=$!
  sleep "$(random_seconds 0.05 2.5)"
  kill -STOP "$pid"
  expected=$(reported_level)
  kill -CONT "$pid"
  sleep "$(random_seconds 0.005 0.05)"

  if (( kill % 10 == 0 )); then
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    sigterms=$((sigterms + 1))
    [[ $status -eq 0 ]] || fail "SIGTERM ended the run with status $status"
    grep -q "stopped by signal 15 (SIGTERM)" "$work/report" || fail "no run report after SIGTERM"
  else
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    sigkills=$((sigkills + 1))
  fi

  [[ -f $save/prefs.sqlite ]] || { (( expected < 0 )) || fail "no save file"; continue; }
  integrity=$(sqlite3 "$save/prefs.sqlite" "PRAGMA integrity_check" 2>&1)
  [[ $integrity == ok ]] || fail "integrity check: $integrity"
  level=$(stored Level)
  level=${level:-0}
  if (( expected >= 0 )); then
    checked_wins=$((checked_wins + 1))
    [[ $(stored TutorialComplete) == 1 ]] || fail "a level was started but the tutorial is not stored as complete"
  fi
  (( level >= expected )) || fail "stored Level $level, but level $expected was reported won"
  (( level >= previous_level )) || fail "stored Level went back from $previous_level to $level"
  previous_level=$level
  (( level > max_level )) && max_level=$level
done

echo "kill-soak: $kills kills ($sigkills kill -9, $sigterms SIGTERM), $checked_wins with reported progress" \
  "checked, highest stored Level $max_level, $failures failures"
(( failures == 0 ))
