# Steps shared by the end-to-end scripts; source it after defining fail() and setting
# $pid to the running program's process id.

# Sets $work to a fresh folder, removed at exit, when the program (if $pid still runs) is ended.
make_work_folder() {
    work=$(mktemp -d)
    pid=
    trap 'if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi; rm -rf "$work"' EXIT
}

# Sets $window to the program's main window, "Vornicle 2003", within 30 s.
find_main_window() {
    window=
    for _ in $(seq 1 150); do
        window=$(xdotool search --pid "$pid" --onlyvisible --name '^Vornicle 2003' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
        sleep 0.2
    done
    [ -n "$window" ] || fail "no window within 30 s"
    sleep 1   # let the first paint and the activation finish
}

# File > Exit from the keyboard; the program must end within 15 s with status 0.
exit_from_file_menu() {
    xdotool windowfocus --sync "$window" || fail "cannot focus the window"
    xdotool key alt+f
    sleep 0.5
    xdotool key x
    for _ in $(seq 1 75); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "the program is still running 15 s after File > Exit"
    wait "$pid"
    local status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
