#!/usr/bin/env bash
# Installs what is missing, builds Orbicle and starts it on the example plasmid (or on the
# plasmid files given as arguments). Without a display, the command-line tool renders the
# example map to a picture instead and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBICLE_TESTS=OFF >/dev/null
cmake --build build

example=tests/data/gui/pexample.pls
if [ $# -eq 0 ]; then
    set -- "$example"
fi

if [ -x build/bin/orbicle ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/bin/orbicle "$@"
fi

# No display: draw the map into a picture.
if build/bin/orbicle-cli --help 2>&1 | grep -q '^  render '; then
    picture=build/example.png
    build/bin/orbicle-cli render "$1" -o "$picture"
    echo "No display found: the map of $1 is in $picture"
else
    build/bin/orbicle-cli info "$1"
fi
