#!/bin/sh
# Memory over long play in the window: starts the game from a fresh save folder, clicks at random
# places in its window at a steady rate (xdotool), and prints a table a minute of the game's
# resident size (VmRSS), its peak so far, and what the resident part is (anonymous, file-backed,
# shared), from /proc, beside bare SDL2's peak (VmHWM) in the same display.
#   bench/memory_soak.sh [MINUTES] [BUILD_DIR] [-- GAME OPTIONS...]
# MINUTES defaults to 30, BUILD_DIR to build/release. The game starts on the first floor
# (`--floor 0:0`): a fresh save otherwise opens the tutorial, whose story pages and guided taps
# random clicks take longer than a soak to get through. Options after `--` go to the game instead
# (`--` alone: the plain fresh start, tutorial and all).
# Environment: SOAK_CLICK_SECONDS (default 0.15) between clicks, SOAK_SEED (default 1) for the
# clicks' places and the game's draws, SOAK_KEEP=1 to keep the save folder, SOAK_AUTOPLAY=N to
# have the bot play N floors headless into the fresh save first (with `--` alone the window then
# opens on a returning player's main menu). With no DISPLAY an
# Xvfb is started on a free display and stopped at the end. Sound goes to SDL's dummy driver
# unless SDL_AUDIODRIVER names another. Links the game opens are logged into
# the save folder, never opened. The game's own count of what it holds (TORCHDEEP_MEMORY_LOG)
# is written beside, one line a minute, and its last line printed at the end.
# Random clicks over the whole window reach every screen: a floor lost or won lands on the
# menus, and the next clicks start another; the game has no way out that a click alone takes
# (leaving asks after the back key, which this never sends). Should it end anyway, it is started
# again on the same save folder and the table says so.
set -eu
minutes=30
build=build/release
if [ $# -gt 0 ] && [ "$1" != "--" ]; then minutes=$1; shift; fi
if [ $# -gt 0 ] && [ "$1" != "--" ]; then build=$1; shift; fi
if [ $# -gt 0 ] && [ "$1" = "--" ]; then
    shift
else
    set -- --floor 0:0
fi
interval=${SOAK_CLICK_SECONDS:-0.15}
seed=${SOAK_SEED:-1}
game=$build/torchdeep
bare=$build/bench/bare_sdl
[ -x "$game" ] && [ -x "$bare" ] || { echo "memory_soak: build $build first" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "memory_soak: needs xdotool" >&2; exit 2; }

work=$(mktemp -d)
saves=$work/saves
mkdir -p "$saves" "$work/bin"
xvfb=""
gamepid=""
cleanup() {
    [ -n "$gamepid" ] && kill "$gamepid" 2>/dev/null && wait "$gamepid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    if [ "${SOAK_KEEP:-0}" = 1 ]; then echo "save folder and logs kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

. "$(dirname "$0")/display.sh"
use_display memory_soak "$work"

# Sound plays, as on a player's device, into SDL's dummy driver unless SDL_AUDIODRIVER says.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Links go to a log, not a browser.
printf '#!/bin/sh\necho "$@" >>"%s/links.log"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

kib() {  # field $2 of /proc/$1/status, in KiB
    awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status" 2>/dev/null || true
}
mib() { awk -v k="${1:-0}" 'BEGIN { printf "%.1f", k / 1024 }'; }

# Bare SDL2's peak: the same window, renderer choice and display, sleeping on its queue.
"$bare" --idle >/dev/null 2>&1 &
barepid=$!
sleep 3
bare_hwm=$(kib "$barepid" VmHWM)
kill "$barepid" 2>/dev/null || true
wait "$barepid" 2>/dev/null || true
goal=$((bare_hwm + 25 * 1024))

if [ "${SOAK_AUTOPLAY:-0}" -gt 0 ]; then
    "$game" --save-dir "$saves" --autoplay "$SOAK_AUTOPLAY" --seed "$seed" >"$work/autoplay.out" 2>&1
fi
export TORCHDEEP_MEMORY_LOG="$work/held.log"
starts=0
start_game() {
    "$game" --save-dir "$saves" --seed "$seed" "$@" >>"$work/game.out" 2>&1 &
    gamepid=$!
    starts=$((starts + 1))
    window=""
    i=0
    while [ -z "$window" ] && [ "$i" -lt 100 ]; do
        window=$(xdotool search --pid "$gamepid" --onlyvisible 2>/dev/null | head -n 1 || true)
        i=$((i + 1))
        [ -n "$window" ] || sleep 0.1
    done
    [ -n "$window" ] || { echo "memory_soak: the game's window did not come up" >&2; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    w=$WIDTH
    h=$HEIGHT
}
start_game "$@"

echo "bare SDL2 peak (VmHWM): $(mib "$bare_hwm") MiB; goal: at most $(mib "$goal") MiB"
echo "clicks every $interval s at random places in the ${w}x${h} window, seed $seed"
printf '%7s %10s %10s %9s %9s %9s  %s\n' minute "VmRSS MiB" "peak MiB" "anon" "file" "shared" note
# The peak: the largest of the kernel's VmHWM and every VmRSS read between two clicks (VmHWM was
# seen to read lower than a VmRSS read before it, so both are kept).
peak=0
rss=0
sample() {
    rss=$(kib "$gamepid" VmRSS)
    hwm=$(kib "$gamepid" VmHWM)
    for k in "${rss:-0}" "${hwm:-0}"; do
        [ "$k" -le "$peak" ] || peak=$k
    done
}
row() {
    sample
    printf '%7s %10s %10s %9s %9s %9s  %s\n' "$1" "$(mib "$rss")" "$(mib "$peak")" \
        "$(mib "$(kib "$gamepid" RssAnon)")" "$(mib "$(kib "$gamepid" RssFile)")" \
        "$(mib "$(kib "$gamepid" RssShmem)")" "$2"
}
row 0 "started"
clicks=0
elapsed=0
next=$(($(date +%s) + 60))
note=""
lcg=$seed
while [ "$elapsed" -lt "$minutes" ]; do
    if ! kill -0 "$gamepid" 2>/dev/null; then
        wait "$gamepid" 2>/dev/null || true
        note="game ended; started again"
        start_game "$@"
    fi
    # A portable generator (sh has no $RANDOM): the same seed clicks the same places.
    lcg=$(((lcg * 1103515245 + 12345) % 2147483648))
    x=$((lcg % w))
    lcg=$(((lcg * 1103515245 + 12345) % 2147483648))
    y=$((lcg % h))
    xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
    clicks=$((clicks + 1))
    sample
    sleep "$interval"
    if [ "$(date +%s)" -ge "$next" ]; then
        elapsed=$((elapsed + 1))
        next=$((next + 60))
        row "$elapsed" "$note"
        note=""
    fi
done
sample
echo "$clicks clicks; game started $starts time(s); peak $(mib "$peak") MiB, bare SDL2 + 25 MiB = $(mib "$goal") MiB"
if [ -s "$work/held.log" ]; then
    echo "held by the game, last minute: $(tail -n 1 "$work/held.log")"
fi
[ -s "$work/links.log" ] && echo "links the game opened: $(wc -l <"$work/links.log")"
exit 0
