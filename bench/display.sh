# shellcheck shell=sh
# Sourced by the window benchmarks. Without a DISPLAY, starts Xvfb on a display it picks itself
# and says which (so runs side by side never share one) and exports DISPLAY; `xvfb` holds its pid
# for the caller's clean-up (empty when a display was given).
#   use_display NAME FOLDER   (NAME for messages, FOLDER for Xvfb's files)
use_display() {
    # shellcheck disable=SC2034 # the caller stops it
    xvfb=""
    [ -z "${DISPLAY:-}" ] || return 0
    command -v Xvfb >/dev/null || { echo "$1: no DISPLAY and no Xvfb" >&2; exit 2; }
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$2/display" >"$2/xvfb.log" 2>&1 &
    xvfb=$!
    tries=0
    until [ -s "$2/display" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || { echo "$1: Xvfb did not start" >&2; exit 2; }
        sleep 0.1
    done
    DISPLAY=":$(cat "$2/display")"
    export DISPLAY
}
