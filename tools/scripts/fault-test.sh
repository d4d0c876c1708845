#!/usr/bin/env bash
# Injects each fault of the disk in turn at each write of each file that holds progress, while a careless player plays
# from a veteran's data folder (runs finished, bosses beaten, a third hero bought and upgraded), and checks after each
# that the next launch finds all of one save that the game began: the one that the fault struck, one after it, or one
# of the two before it.
#     tools/scripts/fault-test.sh [--spread] [WRITES] [STRIDE] [FOLDER] [FILE...]
# WRITES (4 unless given) is how many writes of each file are tried, a kill at each of their steps; STRIDE (512 unless
# given) is how many bytes apart a write is cut short or has a byte changed, at each of those writes, or with --spread
# at one of them, the writes in turn. FOLDER (build/fault-test unless given) is emptied first and then holds the data
# folder it starts from (start/), each round's output (round-N.log, check-N.log), and a copy of the data of each failed
# round (failed-N/). The FILEs (of the data folder) are those that hold progress unless given; two runs on other
# folders and files can play side by side.
# The faults: kill, full-disk (from that write on), folder (in the file's place), no-permission (from that write on,
# and at the next launch), truncation, flip, empty. The suite's SaveFaultsTest does the same on a small player at every
# 64th byte, and checks each figure against the saves.
set -uo pipefail
cd "$(dirname "$0")/../.."

spread=false
[ "${1:-}" = --spread ] && spread=true && shift
writes=${1:-4}
stride=${2:-512}
folder=${3:-build/fault-test}
shift $(($# < 3 ? $# : 3))
rm -rf "$folder"
mkdir -p "$folder/start"
driver=build/bin/playtest
files=(files/SaveManager/appSaveFile.ssf files/SaveManager/appSaveFile.ssfbackup preferences.json
    preferences.jsonbackup)
[ $# -gt 0 ] && files=("$@")
faults=(kill full-disk folder no-permission truncation flip empty)
figures=(runs bosses heroes levels coins gems)

# The value of NAME in a "progress ..." line.
figure() { sed -n "s/\(.* \)\?$1=\(-\?[0-9]*\).*/\2/p" <<<"$2"; }

"$driver" tests/play/manual/fault-setup.play --data "$folder/start" >"$folder/setup.log" 2>&1 ||
    { echo "the set-up failed; see $folder/setup.log" >&2; exit 1; }
start=$(grep '^progress ' "$folder/setup.log" | tail -n 1 | sed 's/^progress //; s/ written=.*//')
rounds=0
failures=0

# Plays one round with FAULT at POINT of FILE; false when the fault found no such point.
play() {
    local fault=$1 file=$2 point=$3 round=$((rounds + 1))
    rm -rf "$folder/data"
    cp -r "$folder/start" "$folder/data"
    "$driver" tests/play/manual/fault-play.play --data "$folder/data" --seed "$round" --fault "$fault" "$file" "$point" \
        >"$folder/round-$round.log" 2>&1
    local status=$?
    problem=
    if ! grep -q '^fault struck' "$folder/round-$round.log"; then
        [ $status = 0 ] && return 1
        problem="the round failed: $(tail -n 3 "$folder/round-$round.log")"
    fi
    rounds=$round

    local unreadable=()
    [ "$fault" = no-permission ] && unreadable=(--unreadable "$file")
    if [ -z "$problem" ] && ! "$driver" tests/play/manual/fault-check.play --data "$folder/data" "${unreadable[@]}" \
        >"$folder/check-$round.log" 2>&1; then
        problem="the launch after the fault failed: $(grep -v 'No Segment' "$folder/check-$round.log" | head -n 3)"
    fi
    # The driver tells each save that the game began ("saving ... struck=no" while the fault had not struck yet). The
    # fault struck in the last of those that began before it; that one and any after it may be what the launch found,
    # or either of the two before it, but all of its figures, and launches at least as many.
    local loaded saves from=1 match=
    loaded=$(grep '^progress ' "$folder/check-$round.log" | tail -n 1)
    saves=$( (echo "$start struck=no"; sed -n 's/^saving generation=[0-9]* //p' "$folder/round-$round.log"))
    from=$(grep -n 'struck=no' <<<"$saves" | tail -n 1 | cut -d: -f1)
    from=$((from > 2 ? from - 2 : 1))
    if [ -z "$problem" ]; then
        while read -r save; do
            local same=true
            for name in "${figures[@]}"; do [ "$(figure "$name" "$loaded")" = "$(figure "$name" "$save")" ] || same=false; done
            [ "$(figure launches "$loaded")" -ge "$(figure launches "$save")" ] || same=false
            $same && match=$save && break
        done < <(tail -n +"$from" <<<"$saves")
        [ -n "$match" ] || problem="the launch found none of the saves from two before the fault on"
    fi
    echo "$fault in $file at $point -> ${loaded#progress } ${problem:+FAILED: $problem}"
    if [ -n "$problem" ]; then
        failures=$((failures + 1))
        cp -r "$folder/data" "$folder/failed-$round"
    fi
    return 0
}

for file in "${files[@]}"; do
    for fault in "${faults[@]}"; do
        case $fault in
            kill) for step in $(seq $((4 * writes))); do play "$fault" "$file" "$step" || break; done ;;
            truncation | flip)
                if $spread; then
                    # Each byte at one write, the writes in turn, until as many in a row as there are writes miss.
                    offset=0 misses=0 turn=0
                    [ "$fault" = truncation ] && offset=$stride
                    while [ $misses -lt "$writes" ]; do
                        if play "$fault" "$file" "$((turn % writes + 1)):$offset"; then misses=0; else misses=$((misses + 1)); fi
                        offset=$((offset + stride)) turn=$((turn + 1))
                    done
                    continue
                fi
                for write in $(seq "$writes"); do
                    offset=0
                    [ "$fault" = truncation ] && offset=$stride
                    while play "$fault" "$file" "$write:$offset"; do offset=$((offset + stride)); done
                done
                ;;
            *) for write in $(seq "$writes"); do play "$fault" "$file" "$write" || break; done ;;
        esac
    done
done
echo "$((rounds - failures)) of $rounds faults left a save that loads with its progress"
[ $failures = 0 ]
