#!/usr/bin/env bash
# The game's own window under a virtual display: real mouse and key events reach it, and its picture is
# the one that the driver draws with no display at all.
#   window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
probe= xvfb=
cleanup() {
  [ -n "$probe" ] && kill "$probe" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb takes a display number that nothing holds and writes it out once it listens.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
display=":$(head -n 1 "$work/display")"
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/zub-window-probe" --data "$work/window" >"$work/out" 2>"$work/err" &
probe=$!
window=$(DISPLAY=$display timeout 60 xdotool search --sync --name '^Zub$' | head -n 1) ||
  { echo "no window opened"; cat "$work/err"; exit 1; }
# The first picture is up once the program has drawn; a loaded machine may take a while, so the click
# and the key are sent again until the game reports them.
sleep 1
for _ in $(seq 30); do
  # The button stands 120 px above the bottom edge, in the middle.
  DISPLAY=$display xdotool mousemove --window "$window" 640 600 click 1
  sleep 0.5
  grep -qx 'pressed 1' "$work/out" && break
done
grep -qx 'pressed 1' "$work/out" || { echo "the click did not reach the button"; cat "$work/err"; exit 1; }
for _ in $(seq 30); do
  DISPLAY=$display xdotool key --window "$window" Escape
  sleep 0.5
  grep -qx 'back' "$work/out" && break
done
grep -qx 'back' "$work/out" || { echo "the key did not reach the game"; cat "$work/err"; exit 1; }
sleep 0.5
DISPLAY=$display import -window root "$work/window.png"
[ -n "${ZUB_KEEP_PICTURES:-}" ] && cp "$work/window.png" "$ZUB_KEEP_PICTURES-window.png"

printf 'start\npress Probe.Press\nback\nwait 0.5\nshot %s\n' "$work/drive.png" |
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/zub-window-probe" --drive --data "$work/drive" >"$work/drive.out"
grep -q '"ok":false' "$work/drive.out" && { echo "the driver refused a command:"; cat "$work/drive.out"; exit 1; }
[ -n "${ZUB_KEEP_PICTURES:-}" ] && cp "$work/drive.png" "$ZUB_KEEP_PICTURES-drive.png"
# Normalised root-mean-square difference of the two pictures, 0 for equal ones.
difference=$(compare -metric RMSE "$work/window.png" "$work/drive.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
echo "window and driver pictures differ by ${difference:-an unknown amount}"
[[ $difference =~ ^[0-9.e-]+$ ]] || { echo "the pictures could not be compared"; exit 1; }
awk -v d="$difference" 'BEGIN { exit !(d < 0.02) }' || { echo "the pictures differ"; exit 1; }
