# Driving the program from the end-to-end scripts, which source this file after setting
# $program (the executable) and $output (the folder for screenshots). The program's process
# id goes in $pid, its main window in $window; the ids of other processes a script starts
# (a window manager) go in $helpers.
#
#   fail <message>                 ends the script as failed
#   prepare_run [<tool>...]        checks the display, xdotool, import and the given tools,
#                                  and the program (made an absolute path); makes $output
#                                  and a scratch folder $scratch, removed at exit with the
#                                  program and the helpers ended where still running
#   alive, died <when>             whether the program runs; fails saying how it ended
#   windows_named <name>           its visible windows of exactly that name
#   wait_for <name> <count>        waits up to 10 s for that many; prints the last one
#   wait_closed <name>             waits up to 5 s until none is left; false if one still is
#   wait_title <name>              waits up to 5 s until the main window's caption is <name>;
#                                  false, the caption in $title, if it is not by then
#   wait_for_main_window           waits up to 30 s for it, its caption "Vornicle 2003"
#                                  or beginning so
#   menu <letter> <letter>         chooses a menu item of the main window by access letters
#   save_over <path>               in the save dialog that File > Save Results File opens:
#                                  types the path of an existing file, Enter, and Yes to the
#                                  question whether to replace it
#   exit_by_menu                   File > Exit; fails unless the program ends with status 0
#
# Reading its windows as a screen reader does, over the accessibility bus. The scripts that
# use it run under dbus-run-session: a session bus of their own, in which accessibility is
# turned on as a screen reader turns it on.
#
#   start_accessibility <folder>   starts the bus, its socket in <folder>; fails when it cannot
#   window_texts <name>            the names and texts in the program's window named <name>

fail() { echo "FAIL: $*" >&2; exit 1; }

prepare_run() {
    local tool
    # The offscreen platform of the other tests would hide the windows from the X server.
    unset QT_QPA_PLATFORM
    [ -n "${DISPLAY:-}" ] || fail "no X display; run under xvfb-run"
    for tool in xdotool import "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
    done
    [ -x "$program" ] || fail "no program at $program"
    program=$(realpath "$program")
    mkdir -p "$output"
    scratch=$(mktemp -d)
    pid=
    helpers=
    trap end_run EXIT
}
end_run() {
    local p
    for p in $pid $helpers; do
        kill -0 "$p" 2>/dev/null && kill "$p"
    done
    rm -rf "$scratch"
}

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
# Waits up to 5 s until no window is named $1.
wait_closed() {
    for _ in $(seq 1 25); do
        [ -z "$(windows_named "$1")" ] && return 0
        sleep 0.2
    done
    [ -z "$(windows_named "$1")" ]
}
# Waits up to 5 s until the main window is named $1 (a closed dialog is gone from the
# screen a moment before the handler that opened it goes on); the last caption in $title.
wait_title() {
    for _ in $(seq 1 25); do
        title=$(xdotool getwindowname "$window" 2>/dev/null)
        [ "$title" = "$1" ] && return 0
        sleep 0.2
    done
    title=$(xdotool getwindowname "$window" 2>/dev/null)
    [ "$title" = "$1" ]
}
# Chooses a menu item by its access letters on the focused main window.
menu() {
    xdotool windowfocus --sync "$window" || fail "cannot focus the main window"
    xdotool key "alt+$1"
    sleep 0.5
    xdotool key "$2"
    sleep 0.5
}

wait_for_main_window() {
    window=
    for _ in $(seq 1 150); do
        window=$(xdotool search --pid "$pid" --onlyvisible --name '^Vornicle 2003' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        alive || died "before showing its window"
        sleep 0.2
    done
    [ -n "$window" ] || fail "no main window within 30 s"
    sleep 1   # the first paint and the activation
}
save_over() {
    local question
    wait_for "Save As" 1 >/dev/null || { alive || died "opening the save dialog"; fail "no save dialog"; }
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    question=$(wait_for "Save As" 2) \
        || { alive || died "after the name was typed"; fail "no question whether to replace the file"; }
    xdotool windowfocus --sync "$question"
    xdotool key alt+y
}
exit_by_menu() {
    local status
    menu f x
    for _ in $(seq 1 75); do
        alive || break
        sleep 0.2
    done
    alive && fail "the program is still running 15 s after File > Exit"
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status after File > Exit"
}

a11y=

start_accessibility() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus; run under dbus-run-session"
    command -v gdbus >/dev/null || fail "gdbus is missing (scripts/setup.sh installs it)"
    # The bus keeps its socket in the runtime folder: the test's own.
    export XDG_RUNTIME_DIR=$1
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    gdbus call --timeout 5 --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.UpdateActivationEnvironment "{'XDG_RUNTIME_DIR': '$XDG_RUNTIME_DIR'}" >/dev/null \
        || fail "cannot set up the session bus"
    a11y=$(gdbus call --timeout 5 --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress 2>/dev/null | sed -nE "s/^\('(.*)',\)$/\1/p")
    [ -n "$a11y" ] || fail "no accessibility bus (at-spi2-core is missing?)"
    gdbus call --timeout 5 --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null \
        || fail "cannot turn accessibility on"
}

# The accessible object $2 of the program at bus name $1: its name, its text (for a text
# view), its children.
accessible_name() {
    gdbus call --timeout 5 --address "$a11y" --dest "$1" --object-path "$2" \
        --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name 2>/dev/null \
        | sed -nE "s/^\(<'(.*)'>,\)$/\1/p"
}
accessible_text() {
    local count
    count=$(gdbus call --timeout 5 --address "$a11y" --dest "$1" --object-path "$2" \
        --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Text CharacterCount 2>/dev/null \
        | sed -nE 's/^\(<([0-9]+)>,\)$/\1/p')
    [ -n "$count" ] || return 0
    gdbus call --timeout 5 --address "$a11y" --dest "$1" --object-path "$2" \
        --method org.a11y.atspi.Text.GetText 0 "$count" 2>/dev/null \
        | sed -nE "s/^\('(.*)',\)$/\1/p" | sed 's/\\n/\n/g'
}
accessible_children() {
    gdbus call --timeout 5 --address "$a11y" --dest "$1" --object-path "$2" \
        --method org.a11y.atspi.Accessible.GetChildren 2>/dev/null \
        | grep -oE "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'"
}

# The names and texts in the tree below object $2 of bus name $1, $3 levels deep at most.
accessible_texts() {
    local child
    accessible_name "$1" "$2"
    accessible_text "$1" "$2"
    [ "$3" -gt 0 ] || return 0
    for child in $(accessible_children "$1" "$2"); do
        accessible_texts "$1" "$child" $(($3 - 1))
    done
}

window_texts() {
    local apps app window
    apps=$(gdbus call --timeout 5 --address "$a11y" --dest org.a11y.atspi.Registry \
        --object-path /org/a11y/atspi/accessible/root --method org.a11y.atspi.Accessible.GetChildren 2>/dev/null \
        | grep -oE "':[0-9.]+'" | tr -d "'")
    for app in $apps; do
        for window in $(accessible_children "$app" /org/a11y/atspi/accessible/root); do
            [ "$(accessible_name "$app" "$window")" = "$1" ] && accessible_texts "$app" "$window" 4
        done
    done
}
