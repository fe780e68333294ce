#!/bin/sh
# What the board costs between taps: starts the first floor from a fresh save folder, waits for
# the deal to finish and stand still, then counts over a stretch of seconds the wake-ups
# (context switches, from /proc/PID/task/*/status) of each of the game's threads and the CPU
# time it used. A board that presents nothing between taps wakes its main thread 0 times.
#   bench/still_board.sh [BUILD_DIR] [SECONDS] [SETTLE_SECONDS]
# Defaults: build/release, 30 s, after 15 s. With no DISPLAY an Xvfb is started on a free display.
# Sound goes to SDL's dummy driver unless SDL_AUDIODRIVER says otherwise: its mixing thread
# wakes while music plays, as a sound device's would; the table shows it apart. MUSIC=off starts
# with the music switched off in the settings, where nothing sounds and the device is given back.
set -eu
build=${1:-build/release}
seconds=${2:-30}
settle=${3:-15}
game=$build/torchdeep
[ -x "$game" ] || { echo "still_board: build $build first" >&2; exit 2; }

work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
. "$(dirname "$0")/display.sh"
use_display still_board "$work"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

if [ "${MUSIC:-on}" = off ]; then
    # The table as the game makes it, word for word: the game knows its store by that text.
    table="CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID"
    sqlite3 "$work/prefs.sqlite" \
        "$table; PRAGMA user_version = 1; INSERT INTO prefs VALUES ('Settings music', 0);"
fi
"$game" --save-dir "$work" --floor 0:0 --seed 1 >/dev/null 2>&1 &
pid=$!
sleep "$settle"
kill -0 "$pid" 2>/dev/null || { echo "still_board: the game ended" >&2; exit 1; }

# "thread-id name switches cpu-ticks" for every thread of the game.
threads() {
    for task in /proc/"$pid"/task/*; do
        printf '%s %s %s %s\n' "${task##*/}" "$(tr ' ' _ <"$task/comm")" \
            "$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$task/status")" \
            "$(awk '{ print $14 + $15 }' "$task/stat")"
    done | sort
}
threads >"$work/before"
sleep "$seconds"
threads >"$work/after"
echo "still floor, $seconds s after $settle s to settle:"
join "$work/before" "$work/after" | awk -v s="$seconds" -v hz="$(getconf CLK_TCK)" -v main="$pid" '
    {
        n = ($1 == main) ? "main thread" : $2
        sub(/-[0-9]+$/, "", n)
        w[n] += $6 - $3; t[n] += $7 - $4; c[n]++
    }
    END {
        for (n in w) {
            printf "  %-22s %6d wake-ups (%.1f a second), %.2f %% of a core\n", \
                n (c[n] > 1 ? " (" c[n] " threads)" : ""), w[n], w[n] / s, 100 * t[n] / hz / s
        }
    }' | sort
