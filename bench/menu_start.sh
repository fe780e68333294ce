#!/bin/sh
# Start-up as a returning player feels it: wall time from the start of the process to the first
# presented frame of the main menu once it takes taps (`--until-menu`), and to the game's first
# frame (`--frames 1`), warm (the picture cache kept from the run before) and cold (cache
# emptied before each run), side by side with bare SDL2's first frame, in alternating runs.
# Each run is timed twice: to the moment its last frame was presented (the line
# {"presented_at":...} it prints, system clock), which is what a player sees, and to the end of
# the process (that also counts shutting down: the window, the fonts, and the sound device,
# whose opening, started as the menu loads, a quit waits for).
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
# A returning player's save: the bot passes the tutorial headless, so the starts open on the
# main menu (a tutorial left unfinished would be opened again instead). One windowed start fills
# the picture cache.
"$game" --save-dir "$saves" --autoplay 1 --seed 1 >/dev/null 2>&1
timeout 20 "$game" --save-dir "$saves" --until-menu >/dev/null 2>&1 ||
    { echo "menu_start: the game did not reach its main menu" >&2; exit 1; }

# Runs "$@" and appends to file $1 (shifted off) a line: seconds to its last presented frame,
# seconds to its end. A run that fails or hangs stops the benchmark.
timed() {
    out=$1
    shift
    start=$(date +%s.%N)
    timeout 20 "$@" >"$saves/stdout" 2>/dev/null || { echo "menu_start: failed: $*" >&2; exit 1; }
    end=$(date +%s.%N)
    shown=$(sed -n 's/.*"presented_at":\([0-9.]*\).*/\1/p' "$saves/stdout" | tail -n 1)
    [ -n "$shown" ] || { echo "menu_start: no presented frame from: $*" >&2; exit 1; }
    echo "$start $shown $end" | awk '{ printf "%.4f %.4f\n", $2 - $1, $3 - $1 }' >>"$out"
}

median() {  # of column $1 of stdin
    awk -v c="$1" '{ print $c }' | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

: >"$saves/menu-warm" >"$saves/menu-cold" >"$saves/first-warm" >"$saves/first-cold" >"$saves/bare"
i=0
while [ "$i" -lt "$rounds" ]; do
    timed "$saves/bare" "$bare"
    timed "$saves/menu-warm" "$game" --save-dir "$saves" --until-menu
    timed "$saves/first-warm" "$game" --save-dir "$saves" --frames 1
    rm -rf "$saves/cache"
    timed "$saves/menu-cold" "$game" --save-dir "$saves" --until-menu
    rm -rf "$saves/cache"
    timed "$saves/first-cold" "$game" --save-dir "$saves" --frames 1
    "$game" --save-dir "$saves" --until-menu >/dev/null 2>&1  # warm again
    i=$((i + 1))
done
bs=$(median 1 <"$saves/bare")
be=$(median 2 <"$saves/bare")
echo "medians of $rounds rounds      to the frame         to the process's end"
echo "bare SDL2, first frame    $bs s              $be s" | awk '{ printf "%-25s %.4f s             %.4f s\n", "bare SDL2, first frame", $5, $7 }'
for what in first-warm first-cold menu-warm menu-cold; do
    s=$(median 1 <"$saves/$what")
    e=$(median 2 <"$saves/$what")
    echo "$what $s $bs $e $be" |
        awk '{ printf "game %-20s %.4f s (%.2f)      %.4f s (%.2f)\n", $1 ":", $2, $2 / $3, $4, $4 / $5 }'
done
