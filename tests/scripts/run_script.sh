#!/usr/bin/env bash
# Runs one vellorin-script scenario on a fresh data folder and checks its output: every line of the
# script of the form "#> TEXT" names a text that must appear in the printed JSON lines, in order
# (the lines of a scenario it includes with "include FILE" count in their places). With SEEDS_TOOL
# (vellorin-scenario-seeds), the records the scenario takes from the puzzles' answer tables are laid
# into the data folder first.
#   run_script.sh SCRIPT_TOOL MEDIA_DIR SCENARIO [SEEDS_TOOL]
set -euo pipefail
TOOL="$1"
MEDIA="$2"
SCENARIO="$3"
SEEDS="${4:-}"
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT
if [ -n "$SEEDS" ]; then
    "$SEEDS" --data "$DATA" "$(basename "$SCENARIO" .vscript)" || { echo "the seeds failed"; exit 1; }
fi
OUT="$("$TOOL" --data "$DATA" --media "$MEDIA" "$SCENARIO")" || { echo "$OUT"; echo "the script failed"; exit 1; }
# The "#> " lines of a scenario and of the scenarios it includes, in order.
expectations() {
    local dir line file
    dir="$(dirname "$1")"
    while IFS= read -r line || [ -n "$line" ]; do
        case "$line" in
            '#> '*) printf '%s\n' "$line" ;;
            include\ *)
                file="${line#include }"
                file="${file%%#*}"
                file="${file%"${file##*[![:space:]]}"}"
                case "$file" in /*) ;; *) file="$dir/$file" ;; esac
                expectations "$file" ;;
        esac
    done < "$1"
}
rest="$OUT"
while IFS= read -r want; do
    want="${want#\#> }"
    case "$rest" in
        *"$want"*) rest="${rest#*"$want"}" ;;
        *) echo "$OUT"; echo "missing, in order: $want"; exit 1 ;;
    esac
done < <(expectations "$SCENARIO")
echo "scenario passed: $(basename "$SCENARIO")"
