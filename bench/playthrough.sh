#!/usr/bin/env bash
# The 250-level playthrough's CPU, in all and per frame, beside the program built at a baseline
# commit (1a32d32, the last whose playthrough cost was measured before the frame's lists were
# rebuilt every frame), both in one run of bench_playthrough on this machine.
#   bench/playthrough.sh [BUILD_DIR] [BASELINE_COMMIT]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/default}"
commit="${2:-1a32d32}"
scratch=$(mktemp -d)
trap 'git -C "$here" worktree remove --force "$scratch/tree" >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
git -C "$here" worktree add --detach "$scratch/tree" "$commit" >/dev/null 2>&1
cmake -S "$scratch/tree" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORDWHEEL_BENCH=OFF >/dev/null
cmake --build "$scratch/build" --target wordwheel >/dev/null
WORDWHEEL_BASELINE_BINARY="$scratch/build/wordwheel" "$build/bench/bench_playthrough"
