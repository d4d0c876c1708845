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
# The path under src/ that an include names. The compiler looks for a quoted one beside the including file first, so
# "../x/Y.h" counts where it lands; an angle one counts only when it names a file under src/.
function target_of(text, file,   quoted, name, beside, parts, count, i, kept, path) {
    quoted = text ~ /^[ \t]*#[ \t]*include[ \t]*"/
    name = text
    sub(/^[^"<]*["<]/, "", name)
    sub(/[">].*/, "", name)
    beside = file
    sub(/[^\/]*$/, "", beside)
    beside = beside name
    if (quoted && (beside == file || readable(beside))) {
        count = split(beside, parts, "/")
        kept = 0
        for (i = 1; i <= count; i++) {
            if (parts[i] == "." || parts[i] == "") continue
            if (parts[i] == ".." && kept > 0 && path[kept] != "..") { kept--; continue }
            path[++kept] = parts[i]
        }
        name = ""
        for (i = 1; i <= kept; i++) name = name (i > 1 ? "/" : "") path[i]
        return index(name, "src/") == 1 ? substr(name, 5) : ""
    }
    return quoted || readable("src/" name) ? name : ""
}
function readable(path,   line, status) {
    status = (getline line < path)
    close(path)
    return status >= 0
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
        if (text !~ /^[ \t]*#[ \t]*include[ \t]*["<]/) continue
        target = target_of(text, file)
        if (layer(target) > own) { print file ":" number ": includes " target ", which is in a layer above"; bad++ }
    }
    close(file)
}
END {
    if (bad) { print bad " include(s) go up the layers, or files lie outside them (docs/architecture.md)"; exit 1 }
}
'
