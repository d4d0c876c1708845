#!/usr/bin/env bash
# Kills the game at random moments of play, over and over on one data folder, and checks after each kill that the
# next launch loads the save without an error and that no progress went back past the last completed save.
#     tools/scripts/kill-test.sh [KILLS] [FOLDER]
# KILLS is 200 unless given; FOLDER (build/kill-test unless given) is emptied first and then holds the data folder
# (data/), each round's output (round-N.log, check-N.log), and a copy of the data of each failed round (failed-N/).
set -uo pipefail
cd "$(dirname "$0")/../.."

kills=${1:-200}
folder=${2:-build/kill-test}
rm -rf "$folder"
mkdir -p "$folder/data"
driver=build/bin/playtest
monotonic=(launches runs bosses heroes levels)

# The value of NAME in a "progress ..." line.
figure() { sed -n "s/.* $1=\(-\?[0-9]*\).*/\1/p" <<<"$2"; }

"$driver" tests/play/manual/kill-setup.play --data "$folder/data" >"$folder/setup.log" 2>&1 ||
    { echo "the set-up failed; see $folder/setup.log" >&2; exit 1; }
saved=$(grep '^progress ' "$folder/setup.log" | tail -n 1)
failures=0
for round in $(seq "$kills"); do
    : >"$folder/round-$round.log"
    "$driver" tests/play/manual/kill-play.play --data "$folder/data" --seed "$round" --verbose \
        >"$folder/round-$round.log" 2>&1 &
    pid=$!
    # The moment is chosen by what the careless player is doing, however fast the machine is: the launch, a run, hero
    # select (upgrades), the store and the offers (purchases), a trip to the background or a restart (saving), or
    # anything. It waits for one to four of the player's actions there, at most a minute, and then a moment more.
    moments=('' 'on \[GAME_SCENE' 'on \[CHARACTER_SELECT' 'on \[(STORE|BOOSTS|FREE_CRATE|[A-Z_]*(UPSELL|OFFER))'
        ': (background|restart)' '^Monkey: ')
    moment=${moments[RANDOM % ${#moments[@]}]}
    count=$((1 + RANDOM % 4))
    for _ in $(seq 1200); do
        [ -z "$moment" ] || ! kill -0 "$pid" 2>/dev/null && break
        [ "$(grep -cE "$moment" "$folder/round-$round.log")" -ge "$count" ] && break
        sleep 0.05
    done
    window=0.3
    [ -z "$moment" ] && window=3
    sleep "$(awk -v r=$RANDOM -v window=$window 'BEGIN { printf "%.2f", r / 32768 * window }')"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    noted=$(grep '^progress ' "$folder/round-$round.log" | tail -n 1)
    doing=$(grep '^Monkey: ' "$folder/round-$round.log" | tail -n 1)

    problem=
    if ! "$driver" tests/play/manual/kill-check.play --data "$folder/data" >"$folder/check-$round.log" 2>&1; then
        problem="the launch after the kill failed: $(grep -v 'No Segment' "$folder/check-$round.log" | head -n 3)"
    fi
    loaded=$(grep '^progress ' "$folder/check-$round.log" | tail -n 1)
    for name in "${monotonic[@]}"; do
        [ -n "$problem" ] && break
        # The last completed save is the later of the last check's and the last one that the round noted.
        before=$(figure "$name" "$saved")
        [ -n "$noted" ] && [ "$(figure "$name" "$noted")" -gt "$before" ] && before=$(figure "$name" "$noted")
        [ "$(figure "$name" "$loaded")" -ge "$before" ] ||
            problem="$name went back from $before to $(figure "$name" "$loaded")"
    done
    echo "kill $round: ${doing:-while launching} -> ${loaded#progress } ${problem:+FAILED: $problem}"
    if [ -n "$problem" ]; then
        failures=$((failures + 1))
        cp -r "$folder/data" "$folder/failed-$round"
    fi
    [ -n "$loaded" ] && saved=$loaded
done
echo "$((kills - failures)) of $kills kills left a save that loads with its progress"
[ $failures = 0 ]
