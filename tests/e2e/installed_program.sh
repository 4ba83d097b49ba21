#!/bin/bash
# Installs the program into a fresh prefix and runs the window test on the installed copy,
# so that the installed program is seen to start and to find its help file.
#
#   installed_program.sh <build folder> <window test script> <output folder>
set -u
build=$1
window_test=$2
output=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install failed" >&2; exit 1; }
for file in bin/vornicle share/vornicle/Vornicle2003.hlp; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file is not installed" >&2; exit 1; }
done
"$window_test" "$prefix/bin/vornicle" "$output"
