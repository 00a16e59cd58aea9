#!/usr/bin/env bash
# The desktop benchmark on a virtual X server with a 1080 x 1920 screen; bench_desktop runs the game
# and a bare SDL2 program in turn in a 540 x 960 window and in one filling the screen.
#   bench/desktop.sh [BUILD_DIR] [start-up runs] [rounds]
set -euo pipefail
build="${1:-$(dirname "$0")/../build/default}"
runs="${2:-10}"
rounds="${3:-3}"
display=":$((100 + $$ % 100))"
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display "$build/bench/bench_desktop" "$build/wordwheel" "$runs" "$rounds"
