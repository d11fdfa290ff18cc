#!/usr/bin/env bash
# Kills the game hard, again and again, while the monkey plays it, and checks after each kill that the
# next start opens the stores, reaches the main menu without an error and finds a sound wallet.
#   tools/faults/kill_loop.sh [RUNS] [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-100}
build=${2:-build}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

for run in $(seq "$runs"); do
  # Play for a random while, then end the program without warning.
  (printf 'set protected TutorialVisited int 1\nstart\nmonkey 100000\n' |
    "$build/zub-drive" --data "$data" --seed "$run" >/dev/null 2>&1) &
  player=$!
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.1f", 2 + r % 80 / 10 }')"
  pkill -KILL -P "$player" 2>/dev/null || true
  wait "$player" 2>/dev/null || true

  answer=$(printf 'start\nuntil scene MainMenu 60\nstats\nget protected Gold\nget protected Silver\n' |
    "$build/zub-drive" --data "$data" --seed "$run" 2>"$data/log")
  if ! grep -q '"scene":"MainMenu"' <<<"$answer" || grep -q '"ok":false' <<<"$answer" ||
    ! grep -q '"errors":0' <<<"$answer" || grep -q '"value":-' <<<"$answer"; then
    echo "run $run: the start after the kill went wrong" >&2
    echo "$answer" >&2
    tail -n 20 "$data/log" >&2
    exit 1
  fi
  echo "run $run: sound"
done
echo "$runs kills, every start sound"
