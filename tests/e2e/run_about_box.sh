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

. "$(dirname "$0")/driving.sh"
prepare_run xprop xwininfo openbox
work=$scratch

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
wait_for_main_window

eval "$(xdotool getdisplaygeometry --shell)"   # WIDTH, HEIGHT of the screen
places=()
for showing in $(seq 1 $Showings); do
    menu h a
    box=$(wait_for About 1) || { alive || died "showing $showing"; fail "showing $showing: no About box within 10 s"; }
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
    wait_closed About || fail "showing $showing: Enter did not close the About box"
done
for place in "${places[@]}"; do
    [ "$place" = "${places[0]}" ] || fail "the About box came up at ${places[*]}, not at one place"
done

exit_by_menu
echo "PASS"
