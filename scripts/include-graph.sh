#!/usr/bin/env bash
# Prints the include graph between the top-level source folders as Graphviz DOT, each edge
# labelled with the number of #include lines behind it, and fails when the graph breaks the
# layering: a cycle between folders, a game folder or content/ reaching into engine/, services/
# including anything but platform/, or two of the folders above core/ including each other.
# It reads only the sources, so it names each offending include before a build starts.
#   scripts/include-graph.sh | dot -Tsvg > include-graph.svg
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(platform engine services core classic clash fieldshooter menu content app)
game_folders="services core classic clash fieldshooter menu"
peer_folders="classic clash fieldshooter menu"

present=()
for folder in "${folders[@]}"; do
  [ -d "$folder" ] && present+=("$folder")
done
sources=$(find "${present[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.cpp' -o -name '*.cc' \) | sort)

# Every include line, as "file<TAB>line<TAB>included path"; the file list comes first so that a
# quoted include can be resolved the way the compiler does: next to the including file, then
# from the project root.
{
  printf '%s\n' "$sources"
  printf '%s\n' '--'
  # shellcheck disable=SC2086
  grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' $sources |
    sed -E 's/^([^:]+):([0-9]+):[^"]*"([^"]+)".*/\1\t\2\t\3/'
} | awk -v game="$game_folders" -v peers="$peer_folders" -v order="${present[*]}" '
function top(path) { return substr(path, 1, index(path, "/") - 1) }
function normalise(path,    parts, n, i, out, depth, kept) {
  n = split(path, parts, "/")
  depth = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "." || parts[i] == "") continue
    if (parts[i] == "..") { if (depth == 0) return ""; depth--; continue }
    kept[++depth] = parts[i]
  }
  out = kept[1]
  for (i = 2; i <= depth; i++) out = out "/" kept[i]
  return out
}
function resolve(file, included,    dir, local) {
  dir = file
  sub(/\/[^\/]*$/, "", dir)
  local = normalise(dir "/" included)
  if (local in exists) return local
  included = normalise(included)
  if (included in exists) return included
  return ""
}
# Depth-first search; a back edge closes a cycle, recorded once as the path around it.
function visit(n,    m, i, k, path) {
  state[n] = 1
  stack[++depth] = n
  for (i = 1; i <= count; i++) {
    m = names[i]
    if (!((n, m) in edges)) continue
    if (state[m] == 1) {
      path = m
      for (k = depth; k >= 1 && stack[k] != m; k--) ;
      for (k = k + 1; k <= depth; k++) path = path " -> " stack[k]
      path = path " -> " m
      if (!(path in reported)) {
        reported[path] = 1
        problems[++problem_count] = "cycle: " path
      }
    } else if (state[m] == 0) {
      visit(m)
    }
  }
  depth--
  state[n] = 2
}
BEGIN {
  FS = "\t"
  count = split(order, names, " ")
  for (i = 1; i <= count; i++) node[names[i]] = 1
  split(game, list, " "); for (i in list) is_game[list[i]] = 1
  split(peers, list, " "); for (i in list) is_peer[list[i]] = 1
  listing = 1
}
listing && $0 == "--" { listing = 0; next }
listing { exists[$0] = 1; next }
{
  file = $1; line = $2
  target = resolve(file, $3)
  if (target == "") next  # a system or third-party header
  from = top(file); to = top(target)
  if (from == to || !(to in node)) next
  edges[from, to]++
  site = file ":" line ": " $3
  if (to == "engine" && (from in is_game || from == "content"))
    problems[++problem_count] = from " includes engine/: " site
  else if (from == "services" && to != "platform")
    problems[++problem_count] = "services includes " to "/ (only platform/ is allowed): " site
  else if (from in is_peer && to in is_peer)
    problems[++problem_count] = from " includes " to "/ (what they share belongs in core/): " site
}
END {
  print "digraph includes {"
  print "  rankdir=BT;"
  print "  node [shape=box];"
  for (i = 1; i <= count; i++) print "  \"" names[i] "\";"
  for (i = 1; i <= count; i++)
    for (j = 1; j <= count; j++)
      if ((names[i], names[j]) in edges)
        printf "  \"%s\" -> \"%s\" [label=\"%d\"];\n", names[i], names[j], edges[names[i], names[j]]
  print "}"
  for (i = 1; i <= count; i++) if (state[names[i]] == 0) visit(names[i])
  for (i = 1; i <= problem_count; i++) print "include-graph: " problems[i] > "/dev/stderr"
  exit (problem_count > 0)
}'
