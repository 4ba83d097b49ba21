#!/bin/bash
# Opens Help > Vornicle Help with the built program when the working directory holds a
# "Vornicle2003.hlp" of 20 MiB of random bytes, driven by keys on a real (virtual) X server.
#
#   help_not_a_page.sh <vornicle executable> <output folder>
#
# Run under xvfb-run and dbus-run-session. Checks that the help window comes up at once
# (within 10 s; laying the file out took about a minute) and reads, as a screen reader reads
# it (driving.sh), that the file is not a help page, naming the file; and that the program
# still answers its menu: File > Exit ends it with status 0.
set -u

program=$1
output=$2

. "$(dirname "$0")/driving.sh"
prepare_run
work=$scratch/work
mkdir -p "$work"

start_accessibility "$scratch/runtime"
head -c $((20 * 1024 * 1024)) /dev/urandom > "$work/Vornicle2003.hlp"

(cd "$work" && exec "$program") &
pid=$!
wait_for_main_window

menu h v   # Help > Vornicle Help
wait_for "Help" 1 >/dev/null || { alive || died "opening the help"; fail "no help window titled \"Help\" within 10 s"; }
sleep 0.5
import -window root "$output/vornicle-e2e-help-not-a-page.png" || fail "no screenshot"
texts=$(window_texts "Help")
echo "the help window reads: $(echo "$texts" | grep -v '^$' | tr '\n' '|')"
for line in "The help file is not a help page: it is larger than 1 MiB." "The file is $work/Vornicle2003.hlp."; do
    echo "$texts" | grep -qxF "$line" || fail "the help window does not read \"$line\""
done

exit_by_menu
echo "PASS"
