#!/usr/bin/env bash
# Fails on any include that reaches up the layers. The table is the order of the layers, lowest first: a file may
# include its own layer and those above it in the table, never one below it. A row may hold several folders, and the
# longest folder that a path starts with decides its layer, so a subfolder can sit in a layer of its own. A file under
# src/ that no row holds fails too, so that a new top folder takes its place in the table.
set -euo pipefail
cd "$(dirname "$0")/../.."

layers='
engine/
core/
persistence/
platform/
presentation/
host/
telemetry/
media/
ui/
media/movie/ media/video/
services/
game/
debug/
app/
'

git ls-files 'src/*.h' 'src/*.cpp' 'src/*.inl' | awk -v table="$layers" '
function layer(path,   folder, best, longest) {
    best = 0; longest = 0
    for (folder in level) {
        if (index(path, folder) == 1 && length(folder) > longest) { longest = length(folder); best = level[folder] }
    }
    return best
}
BEGIN {
    rows = split(table, lines, "\n")
    for (r = 1; r <= rows; r++) {
        if (lines[r] == "") continue
        rank++
        count = split(lines[r], folders, " ")
        for (f = 1; f <= count; f++) level[folders[f]] = rank
    }
}
{
    file = $0
    own = layer(substr(file, 5))
    if (!own) { print file ": in no layer of tools/scripts/layers.sh"; bad++ }
    number = 0
    while ((getline text < file) > 0) {
        number++
        if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
        target = text
        sub(/^[^"]*"/, "", target)
        sub(/".*/, "", target)
        if (layer(target) > own) { print file ":" number ": includes " target ", which is in a layer above"; bad++ }
    }
    close(file)
}
END {
    if (bad) { print bad " include(s) go up the layers, or files lie outside them (docs/architecture.md)"; exit 1 }
}
'
