#!/usr/bin/env bash
# The desktop benchmark on a virtual X server with a 1080 x 1920 screen; bench_desktop runs the game
# and a bare SDL2 program in turn in a 540 x 960 window and in one filling the screen.
#   bench/desktop.sh [BUILD_DIR] [start-up runs] [rounds]
set -euo pipefail
build="${1:-$(dirname "$0")/../build/default}"
runs="${2:-10}"
rounds="${3:-3}"
# Xvfb picks a free display itself and writes its number once it listens (-displayfd).
said=$(mktemp)
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$said" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -f "$said"' EXIT
for _ in $(seq 100); do grep -q . "$said" && break; sleep 0.1; done
grep -q . "$said" || { echo "Xvfb did not start" >&2; exit 1; }
display=":$(head -n 1 "$said")"
DISPLAY=$display "$build/bench/bench_desktop" "$build/wordwheel" "$runs" "$rounds"
# What the program is made of: its text section and the libraries the loader brings in with it.
echo
echo "text section: $(size -A "$build/wordwheel" | awk '$1 == ".text" {print $2}') bytes; ldd lists $(ldd "$build/wordwheel" | wc -l) libraries"
