#!/usr/bin/env bash
# The zub-drive program itself: its options, one flushed line of JSON per command on standard output,
# nothing else there, and the same hash for the same seed and script.
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

script='wait 0.5
# a comment answers nothing

set plain Name string "Vusk Amrado"
get plain Name
fight
stats'
answers=$(printf '%s\n' "$script" | "$drive" --data "$data/one" --seed 5 --size 640x360 --offline 2>"$data/log")
[ "$(wc -l <<<"$answers")" = 5 ] || fail "five answers expected, got: $answers"
grep -qvx '{"ok":.*}' <<<"$answers" && fail "a line on standard output is not an answer: $answers"
grep -qx '{"ok":true,"value":"Vusk Amrado"}' <<<"$answers" || fail "get did not read what set wrote: $answers"
grep -qx '{"ok":false,"error":"no fight on show"}' <<<"$answers" || fail "fight without a fight should refuse: $answers"
grep -q '"frames":30,' <<<"$answers" || fail "wait 0.5 runs 30 frames: $answers"

hash() { sed -n 's/.*"hash":"\([0-9a-f]*\)".*/\1/p' <<<"$1"; }
again=$(printf '%s\n' "$script" | "$drive" --data "$data/two" --seed 5 2>/dev/null)
if [ -z "$(hash "$answers")" ] || [ "$(hash "$answers")" != "$(hash "$again")" ]; then
  fail "the same script gave two hashes"
fi

# An answer comes as soon as its command has run, before standard input ends.
coproc DRIVE { "$drive" --data "$data/three" 2>/dev/null; }
echo "get protected Gold" >&"${DRIVE[1]}"
read -r -t 10 answer <&"${DRIVE[0]}" || fail "no answer while standard input stays open"
[ "$answer" = '{"ok":true,"value":null}' ] || fail "unexpected answer: $answer"
to_drive=${DRIVE[1]}
exec {to_drive}>&-
wait "$DRIVE_PID"

for bad in "--size 640" "--size 0x360" "--seed many" "--assets $data/none"; do
  # shellcheck disable=SC2086 # the options are words
  if "$drive" --data "$data/four" $bad </dev/null >/dev/null 2>&1; then fail "accepted: zub-drive $bad"; fi
done
if "$drive" </dev/null >/dev/null 2>&1; then fail "started without --data"; fi
echo "zub-drive: all passed"
