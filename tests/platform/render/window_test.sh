#!/usr/bin/env bash
# Drives the program given, one_button, through the X server, and compares what it prints.
set -euo pipefail

TAMBERIN_HOME=$(mktemp -d)
# The GL drivers of a machine without a GPU leak, which is not this test's concern.
export TAMBERIN_HOME SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
    SDL_FRAMEBUFFER_ACCELERATION=0
# SDL leaves the desktop bus's library open.
echo leak:libdbus-1 > "$TAMBERIN_HOME/leaks"
export LSAN_OPTIONS=suppressions=$TAMBERIN_HOME/leaks

exec {output}< <(exec "$1")
program=$!
trap 'kill "$program" 2>/dev/null || true; rm -rf "$TAMBERIN_HOME"' EXIT

expect() {
    local line=
    read -r -t 30 -u "$output" line || true
    [[ $line == "$1" ]] || { echo "Expected \"$1\" but got \"$line\"" >&2; exit 1; }
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

expect running
window=$(xdotool search --sync --name '^One button$')
xdotool windowmove "$window" 0 0 windowfocus --sync "$window"

# The origin is at the bottom left, so the first click misses.
click 200 100
click 200 540
expect tapped

click 568 140
expect focused
xdotool type abc
xdotool key BackSpace Escape
expect "back with ab"

# At half the size, with bars of 240 pixels above and below.
xdotool windowsize --sync "$window" 568 800
click 100 510
expect tapped

kill -TERM "$program"
expect ended
wait "$program"
