#!/usr/bin/env bash
# Runs one vellorin-script scenario on a fresh data folder and checks its output: every line of the
# script of the form "#> TEXT" names a text that must appear in the printed JSON lines, in order.
#   run_script.sh SCRIPT_TOOL MEDIA_DIR SCENARIO
set -euo pipefail
TOOL="$1"
MEDIA="$2"
SCENARIO="$3"
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT
OUT="$("$TOOL" --data "$DATA" --media "$MEDIA" "$SCENARIO")" || { echo "$OUT"; echo "the script failed"; exit 1; }
rest="$OUT"
while IFS= read -r want; do
    want="${want#\#> }"
    case "$rest" in
        *"$want"*) rest="${rest#*"$want"}" ;;
        *) echo "$OUT"; echo "missing, in order: $want"; exit 1 ;;
    esac
done < <(grep '^#> ' "$SCENARIO")
echo "scenario passed: $(basename "$SCENARIO")"
