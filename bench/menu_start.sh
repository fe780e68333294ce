#!/bin/sh
# Start-up as a returning player feels it: wall time from the start of the process to the first
# presented frame of the main menu once it takes taps (`--until-menu`), and to the game's first
# frame (`--frames 1`), warm (the picture cache kept from the run before) and cold (cache
# emptied before each run), side by side with bare SDL2's first frame, in alternating runs.
#   bench/menu_start.sh [BUILD_DIR] [ROUNDS]
# Needs a display (DISPLAY). Both draw with SDL's software renderer unless SDL_RENDER_DRIVER says.
set -eu
build=${1:-build/release}
rounds=${2:-10}
game=$build/torchdeep
bare=$build/bench/bare_sdl
[ -x "$game" ] && [ -x "$bare" ] || { echo "menu_start: build $build first" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "menu_start: needs a display (DISPLAY)" >&2; exit 2; }
export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"

saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
# A first start plays the tutorial and leaves a save; the next ones open on the main menu.
"$game" --save-dir "$saves" --frames 60 >/dev/null 2>&1

seconds() {  # wall seconds of the command "$@"
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end $start" | awk '{ printf "%.4f\n", $1 - $2 }'
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

: >"$saves/menu-warm" >"$saves/menu-cold" >"$saves/first-warm" >"$saves/first-cold" >"$saves/bare"
i=0
while [ "$i" -lt "$rounds" ]; do
    seconds "$bare" >>"$saves/bare"
    seconds "$game" --save-dir "$saves" --until-menu >>"$saves/menu-warm"
    seconds "$game" --save-dir "$saves" --frames 1 >>"$saves/first-warm"
    rm -rf "$saves/cache"
    seconds "$game" --save-dir "$saves" --until-menu >>"$saves/menu-cold"
    rm -rf "$saves/cache"
    seconds "$game" --save-dir "$saves" --frames 1 >>"$saves/first-cold"
    "$game" --save-dir "$saves" --until-menu >/dev/null 2>&1  # warm again
    i=$((i + 1))
done
b=$(median <"$saves/bare")
echo "bare SDL2, first frame:        ${b} s"
for what in first-warm first-cold menu-warm menu-cold; do
    m=$(median <"$saves/$what")
    echo "$what" "$m" "$b" | awk '{ printf "game %-12s %.4f s   ratio %.2f\n", $1 ":", $2, $2 / $3 }'
done
