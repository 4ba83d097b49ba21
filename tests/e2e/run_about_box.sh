#!/bin/bash
# Opens Vornicle's About box three times under a window manager, which frames the box only
# once it is shown, and checks that it comes up at the same place, centred, every time.
#
#   run_about_box.sh <vornicle executable> <output folder>
#
# Run under xvfb-run. Starts the window manager openbox, then the program in a fresh folder;
# opens Help > About from the keyboard, measures the box's client area, closes it with Enter,
# three times; leaves a screenshot; ends the program from File > Exit.
set -u

program=$1
output=$2
readonly Showings=3

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/program_session.sh"

check_run_needs xprop xwininfo import openbox
make_work_folder

openbox --sm-disable >"$work/openbox.log" 2>&1 &
helpers=$!
for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.2
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
    || fail "the window manager did not come up within 10 s: $(cat "$work/openbox.log")"

(cd "$work" && exec "$program") &
pid=$!
find_main_window

# The visible window of the program titled About, or nothing.
about_box() {
    local w
    for w in $(xdotool search --pid "$pid" --onlyvisible --name . 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = About ] && { echo "$w"; return; }
    done
}

eval "$(xdotool getdisplaygeometry --shell)"   # WIDTH, HEIGHT of the screen
places=()
for showing in $(seq 1 $Showings); do
    choose_from_menu h a
    box=
    for _ in $(seq 1 50); do
        box=$(about_box)
        [ -n "$box" ] && break
        sleep 0.2
    done
    [ -n "$box" ] || fail "showing $showing: no About box within 10 s"
    sleep 0.5   # framed by the window manager
    info=$(xwininfo -id "$box")
    left=$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')
    top=$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')
    width=$(echo "$info" | sed -n 's/^ *Width: *//p')
    height=$(echo "$info" | sed -n 's/^ *Height: *//p')
    echo "showing $showing: client area at $left,$top, $width x $height"
    places+=("$left,$top")
    [ "$showing" -eq 1 ] && { import -window root "$output/vornicle-e2e-about.png" || fail "no screenshot"; }
    for axis in "$((2 * left + width - WIDTH))" "$((2 * top + height - HEIGHT))"; do
        [ "${axis#-}" -le 2 ] || fail "showing $showing: the box at $left,$top is not centred on the $WIDTH x $HEIGHT screen"
    done
    xdotool key Return
    for _ in $(seq 1 25); do
        [ -z "$(about_box)" ] && break
        sleep 0.2
    done
    [ -z "$(about_box)" ] || fail "showing $showing: Enter did not close the About box"
done
for place in "${places[@]}"; do
    [ "$place" = "${places[0]}" ] || fail "the About box came up at ${places[*]}, not at one place"
done

exit_from_file_menu
echo "PASS"
