#!/usr/bin/env bash
# Plays tests/play/manual/hostile-wander.play while one local service answers every request with a hostile reply (a
# body without end, a gzip bomb, a trickle, a body short of its announced length), for each such fault and each service
# in turn, and gives the game's peak resident memory in each, with that of the services beside it. A round fails when
# the script fails (the game must still play a run and go through the menus) or the game's peak passes LIMIT MiB.
#     tools/scripts/hostile-server.sh [LIMIT] [FOLDER]
# LIMIT is 400 unless given; FOLDER (build/hostile unless given) keeps each round's script and output. Two rounds play
# at a time.
set -uo pipefail
cd "$(dirname "$0")/../.."

export HOSTILE_LIMIT=${1:-400} HOSTILE_FOLDER=${2:-build/hostile}
rm -rf "$HOSTILE_FOLDER"
mkdir -p "$HOSTILE_FOLDER"

# The peak resident memory of a process in kB, as its status tells it while it runs.
peak() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$1/status" 2>/dev/null; }
export -f peak

round() {
    local fault=$1 service=$2 name="$HOSTILE_FOLDER/$1-$2"
    # Each line that follows the fault is one that the game logs about it, once for each reply it breaks off.
    {
        echo "service-fault $service $fault"
        echo "allow-error The reply is larger than"
        echo "include $PWD/tests/play/manual/hostile-wander.play"
    } >"$name.play"
    build/bin/playtest "$name.play" --seed 1 >"$name.log" 2>&1 &
    local game=$! services= game_peak=0 services_peak=0 value
    while kill -0 "$game" 2>/dev/null; do
        [ -z "$services" ] && services=$(pgrep -P "$game" -x services)
        value=$(peak "$game") && [ -n "$value" ] && game_peak=$value
        [ -n "$services" ] && value=$(peak "$services") && [ -n "$value" ] && services_peak=$value
        sleep 0.2
    done
    wait "$game"
    local status=$? problem=
    [ $status = 0 ] || problem="the script failed: $(grep -v '^\(info\|warning\|logged\): ' "$name.log" | tail -n 2 | cut -c 1-300)"
    [ $((game_peak / 1024)) -lt "$HOSTILE_LIMIT" ] || problem="$problem the game passed $HOSTILE_LIMIT MiB"
    echo "$fault from $service: game $((game_peak / 1024)) MiB, services $((services_peak / 1024)) MiB," \
        "$(grep -c "^logged: " "$name.log") errors logged ${problem:+FAILED: $problem}"
    [ -z "$problem" ] || echo "$fault-$service" >>"$HOSTILE_FOLDER/failed"
}
export -f round

for fault in endless bomb trickle wrong-length; do
    for service in data content cloud analytics; do echo "$fault $service"; done
done | xargs -P 2 -L 1 bash -c 'round "$0" "$1"'
failed=$(cat "$HOSTILE_FOLDER/failed" 2>/dev/null | wc -l)
echo "$((16 - failed)) of 16 hostile services left the game playable and under $HOSTILE_LIMIT MiB"
[ "$failed" = 0 ]
