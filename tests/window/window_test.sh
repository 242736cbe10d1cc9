#!/usr/bin/env bash
# The real game in a real window: starts the game under Xvfb on SDL's X11 driver, clicks through the
# title, the menu and its reset dialogue into the opening, the storm and the raft with xdotool, then
# resumes saved games on the beach and in three late rooms (the captain's cabin, the pointer device
# with its lid open, the stump's rings), and checks the screenshots by their pixels: none is black or the
# stand-in of a missing picture, the reset dialogue's answer areas carry words, the storm's rain is
# streaks (no large boxes of the drop's colour), and the raft box's lid, once open, leaves the room
# around its outline as it was; the late rooms draw the cabin's couch and windows, the device's coin and
# open lid, and each of the rings' divisions and notch. The window draws only when its picture changes, so each screenshot
# after a change must also differ from the one before it (a stale frame fails), including one taken
# while the menu rolls away.
# Its parts are independent plays, each in a game of its own: the menu (title, menu, reset dialogue, a
# new game from the way back), the opening (title, menu, storm, raft), the beach, and the three late
# rooms. The suite runs them as tests of their own, side by side; with no part named, all of them run
# in turn.
#   window_test.sh GAME_BINARY MEDIA_DIR [menu|opening|beach|cabin_late|device_open|stump_rings ...]
set -euo pipefail
GAME="$1"
MEDIA="$2"
shift 2
PARTS=("$@")
[ ${#PARTS[@]} -gt 0 ] || PARTS=(menu opening beach cabin_late device_open stump_rings)
for part in "${PARTS[@]}"; do
    case "$part" in
        menu | opening | beach | cabin_late | device_open | stump_rings) ;;
        *) echo "window test: no part named '$part'"; exit 2 ;;
    esac
done
WORK="$(mktemp -d)"
trap 'kill "${GAME_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$WORK"' EXIT

for tool in Xvfb xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "window test needs $tool"; exit 1; }
done

# A display of its own, so that the test runs beside others (another tree's window test among them):
# the server takes a free number itself and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 300); do [ -s "$WORK/display" ] && break; sleep 0.1; done
DISPLAY_NO="$(head -n 1 "$WORK/display")"
[ -n "$DISPLAY_NO" ] || { echo "Xvfb gave no display"; cat "$WORK/xvfb.log"; exit 1; }
export DISPLAY=":$DISPLAY_NO"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

start_game() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$GAME" --media "$MEDIA" --data "$WORK/data" --screen 800x512 \
        >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    WID="$(xdotool search --sync --onlyvisible --pid "$GAME_PID" --name Vellorin | head -n 1)"
    [ -n "$WID" ] || { echo "no game window"; cat "$WORK/game.log"; exit 1; }
}
stop_game() {
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
}
fail() {
    echo "$1"
    for f in "$WORK"/*.png; do cp "$f" "/tmp/vellorin-window-$(basename "$f")"; done
    cat "$WORK/game.log"
    exit 1
}
# fresh_data [STORE]: an empty data folder, or one whose saved game is the JSON STORE.
fresh_data() {
    rm -rf "$WORK/data"
    mkdir -p "$WORK/data"
    [ -z "${1:-}" ] || printf '%s' "$1" >"$WORK/data/Vellorin_Save.json"
}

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
        || fail "$1 looks wrong (black or missing pictures)"
}
# spread SHOT X Y W H: how much the pixels of an area vary (0 for one flat colour).
spread() {
    convert "$WORK/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format "%[fx:standard_deviation]" info:
}
# alike A B X Y W H: the difference of an area between two shots (0 when it is the same).
alike() {
    convert "$WORK/$1.png" -crop "$5x$6+$3+$4" +repage "$WORK/a.crop.png"
    convert "$WORK/$2.png" -crop "$5x$6+$3+$4" +repage "$WORK/b.crop.png"
    compare -metric RMSE "$WORK/a.crop.png" "$WORK/b.crop.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
    rm -f "$WORK/a.crop.png" "$WORK/b.crop.png"
}
atleast() { awk -v v="$1" -v t="$2" 'BEGIN { exit !(v >= t) }'; }
# drawn SHOT X Y W H MIN WHAT: something is drawn in the area (its spread is at least MIN, not one
# flat colour), else the test fails saying that WHAT is not shown.
drawn() {
    local v
    v=$(spread "$1" "$2" "$3" "$4" "$5")
    echo "$7: varies by $v"
    atleast "$v" "$6" || fail "$7 is not shown"
}
atmost() { awk -v v="$1" -v t="$2" 'BEGIN { exit !(v <= t) }'; }

# changed FROM TO: the share of pixels that differ between two screenshots must show a change.
changed() {
    local share
    share=$(compare -metric AE -fuzz 2% "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true)
    share=$(awk -v n="$share" 'BEGIN { printf "%.4f", n / (800 * 512) }')
    echo "$1 -> $2: $share of the pixels changed"
    awk -v s="$share" 'BEGIN { exit !(s > 0.02) }' || fail "$2 is a stale frame: it shows what $1 showed"
}

# settle FROM MAX: waits for a change the game draws to end: until the window shows something other
# than shot FROM (as `changed` judges it), not black, and has stood still over two looks in a row
# (the game's fades and slides end on a still picture; its menus take input from then on). At most
# MAX seconds: what the slowest of the steps takes on an idle machine several times over, after
# which the checks that follow judge whatever shows. The still picture is kept as shot "settled".
settle() {
    local from="$WORK/$1.png" a="$WORK/look_a.ppm" b="$WORK/look_b.ppm" still=0 start end share mean
    local said="still changing after $2 s"
    start=$(date +%s%N)
    end=$((start + $2 * 1000000000))
    import -window "$WID" "$a"
    while [ "$(date +%s%N)" -lt "$end" ]; do
        sleep 0.1
        import -window "$WID" "$b"
        if awk -v n="$(compare -metric AE -fuzz 2% "$a" "$b" null: 2>&1 || true)" 'BEGIN { exit !(n + 0 == 0) }'; then
            still=$((still + 1))
        else
            still=0
        fi
        mv "$b" "$a"
        [ "$still" -ge 2 ] || continue
        share=$(compare -metric AE -fuzz 2% "$from" "$a" null: 2>&1 || true)
        mean=$(convert "$a" -colorspace Gray -format "%[fx:mean]" info:)
        if awk -v n="$share" -v m="$mean" 'BEGIN { exit !(n / (800 * 512) > 0.02 && m > 0.05) }'; then
            sleep 0.2
            said="settled in $((($(date +%s%N) - start) / 1000000)) ms"
            break
        fi
    done
    echo "after $1: $said"
    convert "$a" "$WORK/settled.png"
    rm -f "$a" "$b"
}

# title_to_menu [SUFFIX [STORE]]: a start of the game on a fresh data folder (holding the saved game
# STORE, when given), its title (the plate and the preloader come first), and the menu page after the
# first tap, anywhere (the menu page accepts input 7.5 s later): shots titleSUFFIX and menuSUFFIX.
title_to_menu() {
    fresh_data "${2:-}"
    start_game
    sleep 12
    shot "title${1:-}"
    click 400 256
    settle "title${1:-}" 30
    shot "menu${1:-}"
    changed "title${1:-}" "menu${1:-}"
}

# The menu: its options page, the reset dialogue there and the way back, from which a new game starts.
part_menu() {
    title_to_menu
    # The options page slides in (2 s); its reset button opens the dialogue, which fades in (1 s).
    click 200 230
    settle menu 20
    click 230 355
    settle settled 20
    shot reset
    changed menu reset
    # Each answer area carries its word: its middle is not one flat colour.
    drawn reset 170 228 160 44 0.08 "the reset dialogue's word on its yes area"
    drawn reset 460 232 170 44 0.08 "the reset dialogue's word on its no area"
    # "No" closes it; the options page's way back leads to the menu page (2 s).
    click 540 250
    settle reset 20
    click 200 450
    settle settled 20
    shot menu_back
    changed reset menu_back
    # A new game from there: the menu rolls away (2 s).
    click 220 110
    sleep 1
    import -window "$WID" "$WORK/rolling_back.png"
    changed menu_back rolling_back
    stop_game
}

# The opening: a new game from the menu page, the storm and the raft.
part_opening() {
    title_to_menu
    # Start a new game: the menu rolls away (2 s), the screen goes black (1 s), the opening loads and
    # fades in from black over 2 s.
    click 220 110
    sleep 1
    import -window "$WID" "$WORK/rolling.png"
    changed menu rolling
    sleep 8
    shot cabin
    changed menu cabin
    # The e-mail's first page comes up a few seconds later; read the four pages; the storm follows.
    sleep 4
    for _ in 1 2 3; do click 400 256; sleep 1.5; done
    click 400 256
    sleep 5
    shot storm
    changed cabin storm
    # The rain falls in streaks: nowhere does the drop's own colour fill a block of 15 by 15 pixels.
    drop="$MEDIA/particles/rain/texture2.png"
    # The colour at the head of the drop, where it is most opaque.
    drop_colour=$(convert "$drop" -alpha off -format "%[hex:u.p{w/2,h-2}]" info:)
    drop_block=$(convert "$WORK/storm.png" -fuzz 6% -fill white -opaque "#$drop_colour" -fill black +opaque white \
                 -colorspace Gray -morphology Erode Square:7 -format "%[fx:maxima]" info:)
    echo "storm: a block of the drop's colour: $drop_block"
    atmost "$drop_block" 0 || fail "the storm shows large boxes of the rain drop's colour"
    # The raft (the storm ends about 8 s later; the raft fades in over 2 s).
    sleep 11
    shot raft
    changed storm raft
    # Its box, whose lid picture lies over the box alone: the room shows around and through it.
    drawn raft 440 205 320 140 0.03 "the room around and through the raft's box picture"
    sleep 3
    click 640 260
    sleep 3
    shot raftbox
    changed raft raftbox
    click 400 200
    sleep 1
    shot raftbox_open
    changed raftbox raftbox_open
    # Opening the lid changes the room only where the box is: the shut lid gives way to the open one
    # and the handle; the wall beside the box stays as it was.
    lid_change=$(alike raftbox raftbox_open 5 80 50 300)
    echo "raft box: the room beside the box changed by $lid_change"
    atmost "$lid_change" 0.04 || fail "the open lid's picture covers the room beside the box"
    stop_game
}

# resume_in NAME STORE: a saved game (the game store's JSON, its rooms' records under their names)
# resumed from the menu, and a screenshot NAME of the room it resumes in, which must differ from the
# menu's.
resume_in() {
    title_to_menu "_$1" "$2"
    click 220 110
    settle "menu_$1" 10
    shot "$1"
    changed "menu_$1" "$1"
    stop_game
}
# A saved game on the beach.
part_beach() {
    resume_in beach '{"DeclareSave":true,"CurrentRoomClass":"Coast"}'
}
# Three late rooms. The captain's cabin: its couch and its windows, one above the other, are drawn.
part_cabin_late() {
    resume_in cabin_late '{"DeclareSave":true,"CurrentRoomClass":"PirateCaptains"}'
    drawn cabin_late 260 240 280 80 0.03 "the captain's couch"
    drawn cabin_late 200 70 340 80 0.03 "the captain's cabin windows"
}
# The pointer device solved, its lid open: the coin lies drawn in its recess, the open lid at the left.
part_device_open() {
    resume_in device_open '{"DeclareSave":true,"CurrentRoomClass":"TriremeDevice","TriremeDevice":{"Solved":"Yes","Lid":"Open"}}'
    drawn device_open 110 20 210 210 0.03 "the coin in the open pointer device"
    drawn device_open 2 60 66 380 0.02 "the pointer device's open lid"
}
# The stump's rings with the wooden disc in: each ring's band carries its divisions and its notch, so
# that a band round the centre is anything but one flat colour, ring by ring.
part_stump_rings() {
    resume_in stump_rings '{"DeclareSave":true,"CurrentRoomClass":"JungleStumpPuzzle","JungleStumpPuzzle":{"WoodCircle":"Attached"}}'
    for band in "centre 385 233 44 44" "ring_2 470 210 40 90" "ring_3 540 200 40 110" "ring_4 610 190 40 130"; do
        set -- $band
        drawn stump_rings "$2" "$3" "$4" "$5" 0.04 "the divisions and notch of the stump's $1"
    done
}

for part in "${PARTS[@]}"; do
    "part_$part"
done
# VELLORIN_WINDOW_SHOTS=DIR keeps the screenshots for a look.
if [ -n "${VELLORIN_WINDOW_SHOTS:-}" ]; then mkdir -p "$VELLORIN_WINDOW_SHOTS" && cp "$WORK"/*.png "$VELLORIN_WINDOW_SHOTS/"; fi
echo "window test passed: ${PARTS[*]}"
