#!/bin/bash
# Starts Vornicle as a user would, on a real (virtual) X server, and ends it from its menu.
#
#   run_program.sh <vornicle executable> <output folder>
#
# Run under xvfb-run. Checks the main window's title, place and size and its status line,
# leaves a screenshot in the output folder, opens Help > Vornicle Help from the keyboard and
# waits for the help window with the installed help file, then chooses File > Exit with the
# keyboard (the help window still open) and checks that the program ends with status 0 and
# has removed the help index file "vornicleeng.gid" from its working directory.
set -u

program=$1
output=$2
readonly ClientWidth=399 ClientHeight=529 Left=243 Top=119
readonly LargestMenuBar=40       # pixels above the client area
readonly StatusLineHeight=22     # the status line ends the client area

. "$(dirname "$0")/driving.sh"
prepare_run identify
work=$scratch

# A fresh working directory: no tips marker, so no tips dialog; a help index to be removed.
touch "$work/vornicleeng.gid"
(cd "$work" && exec "$program") &
pid=$!

wait_for_main_window

title=$(xdotool getwindowname "$window")
[ "$title" = "Vornicle 2003" ] \
    || fail "window title is \"$title\", not \"Vornicle 2003\" (an application display name is appended to every title)"

eval "$(xdotool getwindowgeometry --shell "$window")"   # X, Y, WIDTH, HEIGHT
echo "window at $X,$Y, $WIDTH x $HEIGHT"
[ "$X,$Y" = "$Left,$Top" ] || fail "window at $X,$Y, not $Left,$Top"
[ "$WIDTH" -eq "$ClientWidth" ] || fail "window is $WIDTH pixels wide, not $ClientWidth"
menuBar=$((HEIGHT - ClientHeight))
[ "$menuBar" -gt 0 ] && [ "$menuBar" -le "$LargestMenuBar" ] \
    || fail "window is $HEIGHT pixels high: not a client area of $ClientHeight under a menu bar"

screenshot="$output/vornicle-e2e.png"
import -window root "$screenshot" || fail "no screenshot"
echo "screenshot: $screenshot"

# The navy status line fills the bottom of the client area, right to its last row.
pixel() { identify -format "%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]" "$screenshot"; }
for row in $((HEIGHT - 1)) $((HEIGHT - StatusLineHeight / 2)); do
    colour=$(pixel $((X + ClientWidth - 4)) $((Y + row)))
    [ "$colour" = "0,0,128" ] || fail "client row $((row - menuBar)) is $colour, not the navy status line"
done

# Help > Vornicle Help: the working directory has no help file, so the program's data folder
# must supply it; its title is the help file's own.
menu h v
wait_for "Vornicle Help" 1 >/dev/null \
    || { alive || died "opening the help"; fail "no help window titled \"Vornicle Help\" within 10 s"; }
sleep 0.5
import -window root "$output/vornicle-e2e-help.png" || fail "no screenshot of the help window"

# File > Exit from the keyboard.
exit_by_menu
[ -e "$work/vornicleeng.gid" ] && fail "vornicleeng.gid is still in the working directory"
echo "PASS"
