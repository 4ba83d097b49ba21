#!/usr/bin/env bash
# Compiles the C library locales that the locale tests set process-wide, into a private
# folder (use it as LOCPATH); the system's locales are left alone.
#
#   test-locales.sh <folder>
#
# Makes de_DE.UTF-8 and tr_TR.UTF-8 (decimal comma) and en_US.UTF-8 from the sources of
# the package "locales". Safe to run again and side by side: a locale already there and
# working is kept, a new one is built aside and moved in whole. Each step is bounded.
# Exits non-zero, saying why, when a locale cannot be made.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 <folder>" >&2; exit 2; }
folder=$(realpath -m "$1")
locales=(de_DE.UTF-8 tr_TR.UTF-8 en_US.UTF-8)
sources=/usr/share/i18n

say() { echo "test-locales: $*"; }

PATH=$PATH:/usr/sbin:/sbin
command -v localedef >/dev/null || { say "localedef is missing (package libc-bin)"; exit 1; }
[ -d "$sources/locales" ] || { say "no locale sources in $sources (package locales)"; exit 1; }
mkdir -p "$folder"

# True when the C library loads Name from the folder without a complaint.
works() {
    local complaint
    [ -f "$folder/$1/LC_NUMERIC" ] || return 1
    complaint=$(LOCPATH="$folder" LC_ALL="$1" timeout 10 locale decimal_point 2>&1 >/dev/null) || return 1
    [ -z "$complaint" ]
}

for name in "${locales[@]}"; do
    works "$name" && continue
    input=${name%%.*}
    charmap=${name#*.}
    aside=$(mktemp -d "$folder/.building-XXXXXX")
    # Status 1 means warnings only; the locale is written all the same.
    status=0
    timeout 60 localedef -c -i "$input" -f "$charmap" "$aside/$name" || status=$?
    if [ "$status" -gt 1 ] || [ ! -f "$aside/$name/LC_NUMERIC" ]; then
        rm -rf "$aside"
        say "localedef could not make $name (status $status)"
        exit 1
    fi
    # Moved in whole; when another run has moved its copy in meanwhile, that one serves,
    # and a broken leftover is replaced.
    if ! mv -T "$aside/$name" "$folder/$name" 2>/dev/null && ! works "$name"; then
        rm -rf "${folder:?}/$name"
        mv -T "$aside/$name" "$folder/$name"
    fi
    rm -rf "$aside"
    works "$name" || { say "$name was made but the C library does not load it"; exit 1; }
    say "made $name in $folder"
done
