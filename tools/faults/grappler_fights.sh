#!/usr/bin/env bash
# Plays whole fights of the grappling bot on many seeds, three side by side, and counts how they end;
# fails when a fight does not reach the results board. A second mode plays the first round of each
# seed with a bot that keeps away, and counts the fighters who raged in it. An ending marked "held"
# came on the ground or in the clinch hold.
#   tools/faults/grappler_fights.sh [FIGHTS] [BUILD_FOLDER] [fights|rage] [OPPONENT]
set -euo pipefail
cd "$(dirname "$0")/../.."
fights=${1:-200}
build=${2:-build}
mode=${3:-fights}
opponent=${4:-Osku}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

one() {
  local seed=$1 script
  if [ "$mode" = rage ]; then
    script="set protected Player2 string $opponent\nload Zub_GameScene\nuntil phase stand-up 40\nbot turtle\nuntil phase break 600\nfight\n"
  else
    script="set protected Player2 string $opponent\nset protected PermanentBoostVusk int 100\nload Zub_GameScene\nuntil phase stand-up 40\nbot grappler\nuntil phase board 1500\nfight\n"
  fi
  printf "$script" | "$build/zub-drive" --data "$work/data$seed" --seed "$seed" --offline 2>/dev/null |
    tail -n 2 | tr '\n' ' ' >"$work/out$seed"
  rm -rf "$work/data$seed"
}

for seed in $(seq "$fights"); do
  one "$seed" &
  (( seed % 3 == 0 )) && wait
done
wait

python3 - "$work" "$fights" "$mode" <<'PY'
import collections, json, pathlib, sys
work, fights, mode = pathlib.Path(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
endings, holds, failed, raged, rounds = collections.Counter(), collections.Counter(), [], collections.Counter(), 0
for seed in range(1, fights + 1):
    until, state = (json.loads(part) for part in (work / f"out{seed}").read_text().replace("} {", "}\n{").splitlines())
    if not until.get("ok"):
        failed.append(seed)
        continue
    rounds += 1
    endings[state.get("ending", "none") + (" held" if state.get("on_ground") else "")] += 1
    if state.get("hold"):
        holds[state["hold"]] += 1
    for side in ("player", "opponent"):
        raged[side] += state[side].get("raged", False)
if mode == "rage":
    print(f"{rounds} of {fights} seeds went a full round; raged in it: player {raged['player']}, opponent {raged['opponent']}")
else:
    print(f"{rounds} of {fights} fights reached the board; endings {dict(endings)}; submissions {dict(holds)}")
if failed:
    print("did not finish:", failed)
    sys.exit(1)
PY
