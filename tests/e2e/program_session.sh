# Steps shared by the end-to-end scripts; source it after defining fail() and setting
# $pid to the running program's process id.

# Checks what a run needs: an X display, the given tools, the program at $program (made an
# absolute path), and makes the folder $output. Unsets QT_QPA_PLATFORM: the offscreen
# platform of the other tests would hide the window from the X server.
check_run_needs() {
    unset QT_QPA_PLATFORM
    [ -n "${DISPLAY:-}" ] || fail "no X display; run under xvfb-run"
    local tool
    for tool in xdotool "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
    done
    [ -x "$program" ] || fail "no program at $program"
    program=$(realpath "$program")
    mkdir -p "$output"
}

# Sets $work to a fresh folder, removed at exit, when the program ($pid) and the helper
# processes whose ids are in $helpers are ended, those still running.
make_work_folder() {
    work=$(mktemp -d)
    pid=
    helpers=
    trap 'for p in $pid $helpers; do kill -0 "$p" 2>/dev/null && kill "$p"; done; rm -rf "$work"' EXIT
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

# Chooses an item of the main window's menu from the keyboard: Alt with the menu's key,
# then the item's key ("h" "a" is Help > About).
choose_from_menu() {
    xdotool windowfocus --sync "$window" || fail "cannot focus the window"
    xdotool key "alt+$1"
    sleep 0.5
    xdotool key "$2"
}

# File > Exit from the keyboard; the program must end within 15 s with status 0.
exit_from_file_menu() {
    choose_from_menu f x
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
