#!/usr/bin/env bash
# Starts the print services that the printing tests use: the CUPS scheduler and a
# PDF queue (cups-pdf) that is the system's default printer. Its PDFs land in
# $out, named "<title>-job_<id>.pdf". Safe to run again; every wait is bounded.
# Without root (and no password-free sudo) it changes nothing and the printing
# tests skip.
set -euo pipefail

queue=Vornicle_PDF
instance=vornicle
conf=/etc/cups/cups-pdf-$instance.conf
out=/var/spool/cups-pdf/$instance
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

say() { echo "test-services: $*"; }

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo="sudo -n"
    else
        say "not root and no password-free sudo: printing tests will skip"
        exit 0
    fi
fi

for tool in cupsd lpadmin lpstat cupsenable cupsaccept; do
    command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin:/sbin
    command -v "$tool" >/dev/null || { say "missing $tool (package cups)"; exit 1; }
done
[ -f "$ppd" ] || { say "missing $ppd (package printer-driver-cups-pdf)"; exit 1; }

# The queue's own cups-pdf settings: a known folder.
wanted=$(printf '%s\n' "Out $out" "Grp lpadmin")
if [ ! -f "$conf" ] || [ "$(cat "$conf")" != "$wanted" ]; then
    echo "$wanted" | $sudo tee "$conf" >/dev/null
fi
$sudo mkdir -p "$out"
$sudo chmod 1777 "$out"

scheduler_up() { timeout 5 lpstat -r 2>/dev/null | grep -q 'is running'; }

if ! scheduler_up; then
    say "starting cupsd"
    $sudo mkdir -p /run/cups
    $sudo timeout 20 cupsd
    for _ in $(seq 50); do
        scheduler_up && break
        sleep 0.2
    done
    scheduler_up || { say "cupsd did not come up"; exit 1; }
fi

uri="cups-pdf:/$instance"
if ! timeout 5 lpstat -v "$queue" 2>/dev/null | grep -q "$uri\$"; then
    say "creating queue $queue"
    $sudo timeout 20 lpadmin -p "$queue" -E -v "$uri" -P "$ppd" 2>&1 | grep -v -i 'deprecated' || true
fi
# Poppler's cairo renderer keeps the text of the PDFs searchable (pdftotext).
if ! timeout 5 lpoptions -p "$queue" 2>/dev/null | grep -q 'pdftops-renderer=pdftocairo'; then
    $sudo timeout 10 lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
fi
$sudo timeout 10 cupsenable "$queue"
$sudo timeout 10 cupsaccept "$queue"

if ! timeout 5 lpstat -d 2>/dev/null | grep -q ": $queue\$"; then
    $sudo timeout 10 lpadmin -d "$queue"
fi

timeout 5 lpstat -d | grep -q ": $queue\$" || { say "$queue is not the default printer"; exit 1; }
say "$queue ready, PDFs in $out"
