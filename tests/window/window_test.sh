#!/usr/bin/env bash
# The real game in a real window: starts the game under Xvfb on SDL's X11 driver, clicks through the
# title and the menu into the opening with xdotool, and checks screenshots of the main menu and of
# the cabin: neither black nor the stand-in of a missing picture. The window draws only when its
# picture changes, so each screenshot after a change must also differ from the one before it (a
# stale frame fails), including one taken while the menu rolls away.
#   window_test.sh GAME_BINARY MEDIA_DIR
set -euo pipefail
GAME="$1"
MEDIA="$2"
WORK="$(mktemp -d)"
trap 'kill "${GAME_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$WORK"' EXIT

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "window test needs $tool"; exit 1; }
done

# A free display number.
DISPLAY_NO=90
while [ -e "/tmp/.X11-unix/X$DISPLAY_NO" ] || [ -e "/tmp/.X$DISPLAY_NO-lock" ]; do DISPLAY_NO=$((DISPLAY_NO + 1)); done
Xvfb ":$DISPLAY_NO" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DISPLAY_NO"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$GAME" --media "$MEDIA" --data "$WORK/data" --screen 800x512 \
    >"$WORK/game.log" 2>&1 &
GAME_PID=$!
WID="$(xdotool search --sync --onlyvisible --name Vellorin | head -n 1)"
[ -n "$WID" ] || { echo "no game window"; cat "$WORK/game.log"; exit 1; }

click() { xdotool mousemove --window "$WID" "$1" "$2" mousedown 1 sleep 0.1 mouseup 1; }

# shot NAME: a screenshot of the window, and how it looks: mean brightness and the share of the
# magenta of the missing-picture stand-in.
shot() {
    import -window "$WID" "$WORK/$1.png"
    local mean magenta
    mean=$(convert "$WORK/$1.png" -colorspace Gray -format "%[fx:mean]" info:)
    magenta=$(convert "$WORK/$1.png" -fuzz 8% -fill white -opaque "#FF00FF" -fill black +opaque white \
              -colorspace Gray -format "%[fx:mean]" info:)
    echo "$1: brightness $mean, stand-in share $magenta"
    awk -v m="$mean" -v g="$magenta" 'BEGIN { exit !(m > 0.05 && g < 0.2) }' \
        || { echo "$1 looks wrong (black or missing pictures)"; cp "$WORK/$1.png" "/tmp/vellorin-window-$1.png"; \
             cat "$WORK/game.log"; exit 1; }
}

# changed FROM TO: the share of pixels that differ between two screenshots must show a change.
changed() {
    local share
    share=$(compare -metric AE -fuzz 2% "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true)
    share=$(awk -v n="$share" 'BEGIN { printf "%.4f", n / (800 * 512) }')
    echo "$1 -> $2: $share of the pixels changed"
    awk -v s="$share" 'BEGIN { exit !(s > 0.02) }' \
        || { echo "$2 is a stale frame: it shows what $1 showed"; cp "$WORK/$2.png" "/tmp/vellorin-window-$2.png"; \
             cat "$WORK/game.log"; exit 1; }
}

# The plate, the preloader, then the main menu's title.
sleep 12
shot title
# The first tap, anywhere; the menu page accepts input 7.5 s later.
click 400 256
sleep 9
shot menu
changed title menu
# Start a new game: the menu rolls away (2 s), the screen goes black (1 s), the opening loads and
# fades in from black over 2 s.
click 220 110
sleep 1
import -window "$WID" "$WORK/rolling.png"
changed menu rolling
sleep 8
shot cabin
changed menu cabin
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
echo "window test passed"
