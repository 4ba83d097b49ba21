#!/bin/bash
# Saves the report with the built program under a file size limit of 0 (as a quota or
# `ulimit -f 0` sets it) over an existing report, driven by keys on a real (virtual) X server.
#
#   save_under_size_limit.sh <vornicle executable> <output folder>
#
# Run under xvfb-run and dbus-run-session. Types a water temperature, runs the forecast, builds the report, saves
# it over "report.txt" in the working directory (the path typed into the save dialog, Enter,
# Yes to the question whether to replace it), and checks: the error box captioned
# "Vornicle 1.1" comes up, the main window's caption keeps the file's name, the program is
# still running after the box is closed, the old file is byte for byte as it was and nothing
# else was left in the folder, and File > Exit ends the program with status 0.
#
# The box's message is read as a screen reader reads it, over the accessibility bus of a
# session bus of the test's own (run it under dbus-run-session), with accessibility turned on
# in that session as a screen reader turns it on.
set -u

program=$1
output=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

unset QT_QPA_PLATFORM
[ -n "${DISPLAY:-}" ] || fail "no X display; run under xvfb-run"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus; run under dbus-run-session"
for tool in xdotool import gdbus; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
[ -x "$program" ] || fail "no program at $program"
program=$(realpath "$program")
mkdir -p "$output"

scratch=$(mktemp -d)
work=$scratch/work        # the program's working directory
kept=$scratch/kept        # a copy of the old report to compare with
mkdir -p "$work" "$kept" "$scratch/config"
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# The accessibility bus keeps its socket in the runtime folder: the test's own.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
gdbus call --timeout 5 --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.UpdateActivationEnvironment "{'XDG_RUNTIME_DIR': '$XDG_RUNTIME_DIR'}" >/dev/null \
    || fail "cannot set up the session bus"
a11y=$(gdbus call --timeout 5 --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress 2>/dev/null \
    | sed -nE "s/^\('(.*)',\)$/\1/p")
[ -n "$a11y" ] || fail "no accessibility bus (at-spi2-core is missing?)"
gdbus call --timeout 5 --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null \
    || fail "cannot turn accessibility on"

# The accessible object $2 of the program at bus name $1: its name, its children.
accessible_name() {
    gdbus call --timeout 5 --address "$a11y" --dest "$1" --object-path "$2" \
        --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name 2>/dev/null \
        | sed -nE "s/^\(<'(.*)'>,\)$/\1/p"
}
accessible_children() {
    gdbus call --timeout 5 --address "$a11y" --dest "$1" --object-path "$2" \
        --method org.a11y.atspi.Accessible.GetChildren 2>/dev/null \
        | grep -oE "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'"
}
# The names in the tree below object $2 of bus name $1, $3 levels deep at most.
accessible_names() {
    local child
    accessible_name "$1" "$2"
    [ "$3" -gt 0 ] || return 0
    for child in $(accessible_children "$1" "$2"); do
        accessible_names "$1" "$child" $(($3 - 1))
    done
}
# The texts of the program's top-level window named $1, as a screen reader reads them.
window_texts() {
    local app window
    app=$(gdbus call --timeout 5 --address "$a11y" --dest org.a11y.atspi.Registry --object-path /org/a11y/atspi/accessible/root \
        --method org.a11y.atspi.Accessible.GetChildren 2>/dev/null | grep -oE "':[0-9.]+'" | tr -d "'")
    for app in $app; do
        for window in $(accessible_children "$app" /org/a11y/atspi/accessible/root); do
            [ "$(accessible_name "$app" "$window")" = "$1" ] && accessible_names "$app" "$window" 4
        done
    done
}

printf 'Created with Vornicle 1.1.3\r\nan earlier report that must stay whole\r\n' > "$work/report.txt"
cp -p "$work/report.txt" "$kept/report.txt"

# The save dialog keeps its settings out of the user's.
(cd "$work" && ulimit -f 0 && XDG_CONFIG_HOME=$scratch/config exec "$program") &
pid=$!

alive() { kill -0 "$pid" 2>/dev/null; }
died() {
    wait "$pid"
    local status=$?
    pid=
    if [ "$status" -gt 128 ]; then
        fail "$1: the program died of signal $((status - 128)) ($(kill -l $((status - 128))))"
    fi
    fail "$1: the program ended with status $status"
}
# The visible windows of the program whose name is exactly $1, one a line.
windows_named() {
    local w
    for w in $(xdotool search --pid "$pid" --onlyvisible --name . 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w"
    done
}
# Waits up to 10 s until $2 windows are named $1; prints the last one.
wait_for() {
    local found
    for _ in $(seq 1 50); do
        found=$(windows_named "$1")
        if [ -n "$found" ] && [ "$(echo "$found" | wc -l)" -ge "$2" ]; then
            echo "$found" | tail -n 1
            return 0
        fi
        alive || return 1
        sleep 0.2
    done
    return 1
}
# Chooses a menu item by its access letters on the focused main window.
menu() {
    xdotool windowfocus --sync "$window" || fail "cannot focus the main window"
    xdotool key "alt+$1"
    sleep 0.5
    xdotool key "$2"
    sleep 0.5
}

window=
for _ in $(seq 1 150); do
    window=$(windows_named "Vornicle 2003" | head -n 1)
    [ -n "$window" ] && break
    alive || died "before showing its window"
    sleep 0.2
done
[ -n "$window" ] || fail "no window within 30 s"
sleep 1
grep -q '^Max file size *0 *0 ' "/proc/$pid/limits" || fail "the program does not run under the file size limit"

# The focus is in the water temperature at start-up.
xdotool windowfocus --sync "$window" || fail "cannot focus the main window"
xdotool type --delay 50 "68"
menu e c   # Edit > Calculate Peaks
menu f b   # File > Build Results File
menu f s   # File > Save Results File
wait_for "Save As" 1 >/dev/null || { alive || died "opening the save dialog"; fail "no save dialog"; }
sleep 0.5
xdotool type --delay 20 "$work/report.txt"
xdotool key Return
question=$(wait_for "Save As" 2) || { alive || died "after the name was typed"; fail "no question whether to replace the file"; }
xdotool windowfocus --sync "$question"
xdotool key alt+y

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
for _ in $(seq 1 25); do
    [ -z "$(windows_named "Vornicle 1.1")" ] && break
    sleep 0.2
done
[ -z "$(windows_named "Vornicle 1.1")" ] || fail "the error box does not close with Enter"
sleep 0.5
alive || died "after the error box closed"

cmp -s "$work/report.txt" "$kept/report.txt" || fail "the old report changed: $(od -c "$work/report.txt" | head -n 5)"
left=$(ls -A "$work")
[ "$left" = "report.txt" ] || fail "the working directory holds more than the old report: $left"

menu f x   # File > Exit
for _ in $(seq 1 75); do
    alive || break
    sleep 0.2
done
alive && fail "the program is still running 15 s after File > Exit"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status after File > Exit"
echo "PASS"
