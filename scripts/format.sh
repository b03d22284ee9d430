#!/usr/bin/env bash
# Formats every C++ file of ours with the style in .clang-format.
#   bash scripts/format.sh           rewrites the files in place
#   bash scripts/format.sh --check   changes nothing; lists the files that differ and fails if any do
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "" | --check) ;;
  *) echo "usage: bash scripts/format.sh [--check]" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null || { echo "format: clang-format is missing (bash scripts/setup.sh)" >&2; exit 2; }

folders=(core classic clash menu services fieldshooter content platform engine app tests bench)
existing=()
for folder in "${folders[@]}"; do
  [ -d "$folder" ] && existing+=("$folder")
done
mapfile -d '' files < <(find "${existing[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "${1:-}" = "--check" ]; then
  # clang-format names each file that differs in its warnings; batches of files per process keep
  # the check cheap (one process per file cost more than the formatting itself).
  report=$(printf '%s\0' "${files[@]}" |
    xargs -0 -P "$(nproc)" -n 64 clang-format --dry-run -Werror 2>&1 >/dev/null) && status=0 || status=$?
  unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
  if [ -n "$unformatted" ]; then
    echo "format: $(wc -l <<<"$unformatted") files differ from .clang-format (run bash scripts/format.sh):"
    sed 's/^/  /' <<<"$unformatted"
    exit 1
  fi
  if [ "$status" -ne 0 ]; then
    echo "format: clang-format failed:" >&2
    echo "$report" >&2
    exit 2
  fi
  exit 0
fi

printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 clang-format -i
