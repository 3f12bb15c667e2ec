#!/usr/bin/env bash
# Installs what is missing, builds Orbicle and starts it. Arguments are passed to the program
# (plasmid files to open).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBICLE_TESTS=OFF >/dev/null
cmake --build build

if [ -x build/bin/orbicle ]; then
    exec build/bin/orbicle "$@"
fi
# Without the desktop program, show what the command-line tool makes of an example.
example=build/example.pls
build/bin/orbicle-cli new -o "$example" --length 5000 --title pExample
exec build/bin/orbicle-cli info "$example"
