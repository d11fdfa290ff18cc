#!/usr/bin/env bash
# Lets the monkey play the game for a while on several seeds side by side, each with its own data
# folder, with or without a server on the loopback address, and fails on any error the game logged or
# any report of the sanitizers (build the "sanitize" preset first).
#   tools/faults/monkey.sh [SECONDS_EACH] [SEEDS] [BUILD_FOLDER] [--server]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-3600}
seeds=${2:-8}
build=${3:-build-sanitize}
with_server=${4:-}
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

server=()
if [ "$with_server" = --server ]; then
  mkdir -p "$work/server"
  "$build/zub-server" --data "$work/server" --host 127.0.0.1 --port 0 >"$work/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do
    url=$(sed -n 's/^listening on //p' "$work/server.log" | head -n 1)
    [ -n "${url:-}" ] && break
    sleep 0.1
  done
  [ -n "${url:-}" ] || { echo "the server did not start" >&2; exit 1; }
  server=(--server "$url")
fi

pids=()
for seed in $(seq "$seeds"); do
  printf 'start\nmonkey %s\nstats\n' "$seconds" |
    "$build/zub-drive" --data "$work/data$seed" --seed "$seed" "${server[@]}" >"$work/out$seed" 2>"$work/log$seed" &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  seed=$((i + 1))
  status=0
  wait "${pids[$i]}" || status=$?
  stats=$(tail -n 1 "$work/out$seed")
  if [ "$status" != 0 ] || ! grep -q '"errors":0' <<<"$stats" || grep -q 'runtime error\|AddressSanitizer' "$work/log$seed"; then
    echo "seed $seed: exit $status; $stats" >&2
    grep -m 5 'runtime error\|AddressSanitizer\| error ' "$work/log$seed" >&2 || true
    failed=1
  else
    echo "seed $seed: $(grep -o '"scenes":\[[^]]*\]' "$work/out$seed" | head -c 300)"
  fi
done
exit "$failed"
