#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over every source file of a configured build.
#   bash scripts/lint.sh [preset] [file-regex]     preset defaults to debug; the regex narrows the files
# The build's compile database is for GCC with precompiled headers, which clang cannot read: a
# filtered copy in build/<preset>/lint/ includes the plain headers the precompiled ones were made from.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-debug}
filter=${2:-}
build=build/$preset
[ -f "$build/compile_commands.json" ] || cmake --preset "$preset" >/dev/null
command -v run-clang-tidy >/dev/null || { echo "lint: clang-tidy is missing (bash scripts/setup.sh)" >&2; exit 2; }

python3 - "$build" <<'PY'
import json, os, re, shlex, sys

build = os.path.abspath(sys.argv[1])
lint = os.path.join(build, "lint")
os.makedirs(lint, exist_ok=True)
entries = []
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    if entry["file"].endswith(".hxx.cxx"):
        continue  # the precompiled header itself
    args = entry.get("arguments") or shlex.split(entry["command"])
    kept = []
    i = 0
    while i < len(args):
        arg = args[i]
        if arg == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
            header = args[i + 1]
            copy = os.path.join(lint, re.sub(r"[^A-Za-z0-9_.]", "_", os.path.relpath(header, build)))
            with open(header) as source, open(copy, "w") as target:
                target.write(source.read())
            kept += ["-include", copy]
            i += 2
            continue
        # Warnings fail the lint through WarningsAsErrors, where .clang-tidy can still leave some out.
        if arg not in ("-Winvalid-pch", "-Werror"):
            kept.append(arg)
        i += 1
    entries.append({"directory": entry["directory"], "file": entry["file"], "arguments": kept})
json.dump(entries, open(os.path.join(lint, "compile_commands.json"), "w"), indent=1)
PY

root=$(pwd)
folders='core|classic|clash|menu|services|fieldshooter|content|platform|engine|app|tests|bench'
report=$build/lint/report.txt
status=0
run-clang-tidy -quiet -p "$build/lint" -j "${LINT_JOBS:-6}" -header-filter "^$root/($folders)/" \
  ${filter:+"$filter"} >"$report" 2>&1 || status=$?
# run-clang-tidy colours its output and echoes each command; keep the findings.
sed -e 's/\x1b\[[0-9;]*m//g' "$report" |
  grep -v -e '^clang-tidy-14 ' -e '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated' \
    -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter' -e '^Error while processing' || true
[ "$status" -eq 0 ] && echo "lint: clean" || echo "lint: findings above (full report in $report)"
exit "$status"
