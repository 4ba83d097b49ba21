#!/bin/bash
# Saves the report with the built program under a file size limit of 0 (as a quota or
# `ulimit -f 0` sets it) over an existing report, driven by keys on a real (virtual) X server.
#
#   save_under_size_limit.sh <vornicle executable> <output folder>
#
# Run under xvfb-run and dbus-run-session. Types a water temperature, runs the forecast,
# builds the report, saves it over "report.txt" in the working directory (the path typed
# into the save dialog, Enter, Yes to the question whether to replace it), and checks: the
# error box captioned
# "Vornicle 1.1" comes up, the main window's caption keeps the file's name, the program is
# still running after the box is closed, the old file is byte for byte as it was and nothing
# else was left in the folder, and File > Exit ends the program with status 0.
#
# The box's message is read as a screen reader reads it (driving.sh).
set -u

program=$1
output=$2

. "$(dirname "$0")/driving.sh"
prepare_run
work=$scratch/work        # the program's working directory
kept=$scratch/kept        # a copy of the old report to compare with
mkdir -p "$work" "$kept" "$scratch/config"

start_accessibility "$scratch/runtime"

printf 'Created with Vornicle 1.1.3\r\nan earlier report that must stay whole\r\n' > "$work/report.txt"
cp -p "$work/report.txt" "$kept/report.txt"

# The save dialog keeps its settings out of the user's.
(cd "$work" && ulimit -f 0 && XDG_CONFIG_HOME=$scratch/config exec "$program") &
pid=$!

wait_for_main_window
grep -q '^Max file size *0 *0 ' "/proc/$pid/limits" || fail "the program does not run under the file size limit"

# The focus is in the water temperature at start-up.
xdotool windowfocus --sync "$window" || fail "cannot focus the main window"
xdotool type --delay 50 "68"
menu e c   # Edit > Calculate Peaks
menu f b   # File > Build Results File
menu f s   # File > Save Results File
save_over "$work/report.txt"

box=$(wait_for "Vornicle 1.1" 1) || { alive || died "writing the report under the limit"; fail "no error box captioned \"Vornicle 1.1\""; }
sleep 0.5
import -window root "$output/vornicle-e2e-size-limit.png" || fail "no screenshot"
[ -n "$(windows_named "report.txt")" ] || fail "the main window's caption is not the file's name \"report.txt\""
message="Cannot create file $work/report.txt"
texts=$(window_texts "Vornicle 1.1")
echo "the error box reads: $(echo "$texts" | grep -v '^$' | tr '\n' '|')"
echo "$texts" | grep -qxF "$message" || fail "the error box does not read \"$message\""

# OK closes the box, and the program goes on.
xdotool windowfocus --sync "$box"
xdotool key Return
wait_closed "Vornicle 1.1" || fail "the error box does not close with Enter"
sleep 0.5
alive || died "after the error box closed"

cmp -s "$work/report.txt" "$kept/report.txt" || fail "the old report changed: $(od -c "$work/report.txt" | head -n 5)"
left=$(ls -A "$work")
[ "$left" = "report.txt" ] || fail "the working directory holds more than the old report: $left"

exit_by_menu
echo "PASS"
