#!/usr/bin/env bash
# Plays a script of the careless player over many seeds, two at a time, and names the seeds that failed.
#     tools/scripts/monkey.sh [--asan] SCRIPT FIRST_SEED LAST_SEED
# With --asan, the sanitizers' build in build-asan/ plays (cmake --preset asan; it shares build/assets).
# Each seed's output is kept in build/monkey/NAME-SEED.log, where NAME is the script's.
set -uo pipefail
cd "$(dirname "$0")/../.."

export MONKEY_DRIVER=build/bin/playtest MONKEY_PRELOAD=
if [ "${1:-}" = --asan ]; then
    shift
    cmake --build build-asan -j3 --target playtest >/dev/null || exit 1
    ln -sfn ../build/assets build-asan/assets
    # As .ci/run does: the libraries stay loaded, so that the leak check sees only the game's own leaks.
    printf 'int dlclose(void* handle) { return 0; }' | cc -shared -fPIC -x c - -o build-asan/keep-loaded.so
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    MONKEY_PRELOAD="$(cc -print-file-name=libasan.so) $PWD/build-asan/keep-loaded.so"
    MONKEY_DRIVER=build-asan/bin/playtest
fi
[ $# = 3 ] || { echo "usage: $0 [--asan] SCRIPT FIRST_SEED LAST_SEED" >&2; exit 2; }
export MONKEY_SCRIPT=$1 MONKEY_NAME
MONKEY_NAME=$(basename "$1" .play)
mkdir -p build/monkey

play() {
    local log="build/monkey/$MONKEY_NAME-$1.log"
    LD_PRELOAD="$MONKEY_PRELOAD" "$MONKEY_DRIVER" "$MONKEY_SCRIPT" --seed "$1" --verbose >"$log" 2>&1
    local status=$?
    grep -h "Monkey: .* seconds played" "$log" | sed "s/^/seed $1: /"
    if [ $status != 0 ]; then
        echo "seed $1 FAILED ($status):"
        grep -v "^Monkey: \|^Autopilot: \|No Segment" "$log" | tail -n 4
        echo "$1" >>"build/monkey/$MONKEY_NAME.failed"
    fi
}
export -f play

rm -f "build/monkey/$MONKEY_NAME.failed"
seq "$2" "$3" | xargs -P 2 -I SEED bash -c 'play SEED'
failed=$(cat "build/monkey/$MONKEY_NAME.failed" 2>/dev/null | wc -l)
echo "$(($3 - $2 + 1 - failed)) of $(($3 - $2 + 1)) seeds passed"
[ "$failed" = 0 ]
