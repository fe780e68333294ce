#!/bin/sh
# What a still screen costs: the share of one core the game uses sitting on its main menu,
# side by side with bare SDL2 sleeping on its event queue, in alternating pairs, read from
# /proc over a stretch of seconds after each has settled.
#   bench/idle_cpu.sh [BUILD_DIR] [PAIRS] [SECONDS]
# Needs a display (DISPLAY); set SDL_RENDER_DRIVER to pick the renderer.
set -eu
build=${1:-build/release}
pairs=${2:-3}
seconds=${3:-10}
settle=3
game=$build/torchdeep
bare=$build/bench/bare_sdl
[ -x "$game" ] && [ -x "$bare" ] || { echo "idle_cpu: build $build first" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "idle_cpu: needs a display (DISPLAY)" >&2; exit 2; }

saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
# A returning player's save: the bot passes the tutorial headless, so the game opens on the main
# menu (a tutorial left unfinished would be opened again instead).
"$game" --save-dir "$saves" --autoplay 1 --seed 1 >/dev/null 2>&1

ticks() {  # user + system clock ticks of process $1
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Percent of one core used by the command "$@" over $seconds, after $settle.
measure() {
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$settle"
    before=$(ticks "$pid")
    sleep "$seconds"
    after=$(ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
        'BEGIN { printf "%.2f\n", 100 * t / hz / s }'
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

games=""
bares=""
i=0
while [ "$i" -lt "$pairs" ]; do
    games="$games $(measure "$game" --save-dir "$saves")"
    bares="$bares $(measure "$bare" --idle)"
    i=$((i + 1))
done
echo "game on its menu, % of a core:  $(echo "$games" | tr ' ' '\n' | grep . | median)  (each:$games)"
echo "bare SDL2 idle, % of a core:    $(echo "$bares" | tr ' ' '\n' | grep . | median)  (each:$bares)"
