#!/bin/bash
# Runs Vornicle in a desktop session's locale, as a user there would: LANG and LC_ALL set in
# its environment, the C library's locale taken from there at start-up.
#
#   run_locale_session.sh <vornicle executable> <output folder> <locale folder> <locale> \
#                         <typed temperature> <date as the picker shows 2003-01-10>
#
# Run under xvfb-run. Compiles the locale into <locale folder> (scripts/test-locales.sh) and
# gives it to the program through LOCPATH. With the mouse and the keyboard: steps the date
# to 10 January 2003, types the temperature, "High" as the water height, clicks Run, builds
# the report from the File menu and saves it over an existing file through the save dialog;
# then checks the saved bytes (the temperature as typed, the date with its century, the
# peaks 8:53 and 18:24 of 68.5 °F, and the quality "Low", which needs the luminosity field
# read back right), leaves a screenshot, and ends the program from File > Exit.
# Without the locale it fails under CI=true, else exits 77 (skipped), saying why.
set -u

program=$1
output=$2
locales=$(realpath -m "$3")   # the program runs in another folder
locale=$4
typed=$5
pickedDate=$6
readonly ClientHeight=529
readonly LargestMenuBar=40
readonly Skipped=77

here=$(cd "$(dirname "$0")" && pwd)
. "$here/driving.sh"
prepare_run
work=$scratch

if [ "$locale" != C ]; then
    if ! "$here/../../scripts/test-locales.sh" "$locales" || [ ! -f "$locales/$locale/LC_NUMERIC" ]; then
        [ "${CI:-}" = true ] && fail "the C library has no locale $locale"
        echo "SKIPPED: the C library has no locale $locale (scripts/test-locales.sh makes it)"
        exit $Skipped
    fi
fi

report="$work/report.txt"
: >"$report"   # the save dialog takes an existing file
(cd "$work" && exec env -u LANGUAGE LOCPATH="$locales" LANG="$locale" LC_ALL="$locale" "$program") &
pid=$!

wait_for_main_window
# The C library of the running program has taken the locale from its environment.
if [ "$locale" != C ]; then
    grep -q "$locales/$locale/LC_NUMERIC" "/proc/$pid/maps" \
        || fail "the program runs without the C library's locale $locale"
fi
eval "$(xdotool getwindowgeometry --shell "$window")"   # X, Y, WIDTH, HEIGHT
menuBar=$((HEIGHT - ClientHeight))
[ "$menuBar" -gt 0 ] && [ "$menuBar" -le "$LargestMenuBar" ] || fail "window is $HEIGHT pixels high"
xdotool windowfocus --sync "$window" || fail "cannot focus the window"

# Clicks at a point of the client area.
click() {
    xdotool mousemove --window "$window" "$1" $(("$2" + menuBar)) click 1
    sleep 0.3
}

# The picker's day field: one step up at a time, from the 1st to the 10th.
click 40 138
for _ in $(seq 1 9); do xdotool key Up; sleep 0.05; done
click 48 186
xdotool key ctrl+a
xdotool type --delay 50 "$typed"
click 72 234
xdotool key ctrl+a
xdotool type --delay 50 "High"
click 260 204    # Run
sleep 0.5
import -window root "$output/vornicle-e2e-$locale.png" || fail "no screenshot"
echo "screenshot: $output/vornicle-e2e-$locale.png"

menu f b   # &Build Results File
menu f s   # &Save Results File
save_over "$report"
wait_closed "Save As" || fail "the save dialog is still open"
xdotool search --pid "$pid" --onlyvisible --name . 2>/dev/null | grep -qvx "$window" \
    && fail "the save dialog is still open"
wait_title "Vornicle 1.1" || fail "after the save the title is \"$title\", not \"Vornicle 1.1\""

expected="$work/expected.txt"
printf '%s\r\n' "Created with Vornicle 1.1.3" "**********************************" \
    "Water Temperature:       $typed" "Date:                    $pickedDate" \
    "Water Height:            High" "Weather Tendency:        Unknown" \
    "Morning Peak:            8:53" "Evening Peak 1:          18:24" \
    "Overall fishing quality: Low" >"$expected"
if ! cmp -s "$expected" "$report"; then
    echo "saved report ($(stat -c %s "$report") bytes):" >&2
    cat -A "$report" >&2
    fail "the saved report is not the expected $(stat -c %s "$expected") bytes"
fi
echo "saved report: $(stat -c %s "$report") bytes, as expected"

exit_by_menu
echo "PASS"
