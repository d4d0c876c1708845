#!/usr/bin/env bash
# Breaks one served document at random for each seed (playtest --break-served) and checks that the game still gets to
# a run and back to hero select, logging errors but throwing nothing. Two seeds play at a time.
#     tools/scripts/break-served.sh FIRST_SEED LAST_SEED [SCRIPT]
# Each seed's output is kept in build/break-served/SEED.log; the summary names the broken document, and what the game
# logged first about it.
set -uo pipefail
cd "$(dirname "$0")/../.."
[ $# -ge 2 ] || { echo "usage: $0 FIRST_SEED LAST_SEED [SCRIPT]" >&2; exit 2; }
export BREAK_SCRIPT=${3:-tests/play/manual/broken-document-wander.play}
mkdir -p build/break-served
rm -f build/break-served/failed

play() {
    local log=build/break-served/$1.log
    build/bin/playtest "$BREAK_SCRIPT" --break-served "$1" --seed "$1" >"$log" 2>&1
    local status=$? broken first
    broken=$(sed -n 's/^broken //p' "$log")
    first=$(grep '^\(logged\|warning\): ' "$log" | grep -v 'No Segment' | head -n 1 | cut -c 1-160)
    if [ $status = 0 ]; then
        echo "seed $1: $broken -> playable; ${first:-nothing logged}"
    else
        echo "seed $1: $broken -> FAILED: $(grep -v '^\(info\|warning\): \|^broken ' "$log" | tail -n 2 | cut -c 1-300)"
        echo "$1" >>build/break-served/failed
    fi
}
export -f play

seq "$1" "$2" | xargs -P 2 -I SEED bash -c 'play SEED'
failed=$(cat build/break-served/failed 2>/dev/null | wc -l)
echo "$(($2 - $1 + 1 - failed)) of $(($2 - $1 + 1)) broken documents left the game playable"
[ "$failed" = 0 ]
