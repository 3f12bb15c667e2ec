#!/usr/bin/env bash
# Times a whole genome from GenBank file to map: `orbicle-cli map` in one process beside the
# same work done by separate commands, with wall time and peak memory of each.
# Usage: bench/end_to_end_map.sh [BUILD_DIR]   (needs python3 and GNU time)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build}/bin/orbicle-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/make_genome_record.py "$work/genome.gb"
measure() {
    local what=$1
    shift
    /usr/bin/time -f "$what: %e s wall, %U s user, %M KB peak" "$@" >/dev/null
}
echo "5 Mb record, $(du -h "$work/genome.gb" | cut -f1); the sequence alone is 5000000 bytes" >&2
measure "map, sites only (single cutters)" \
    "$cli" map "$work/genome.gb" -o "$work/sites.png" --size 1600x1600 --features none
measure "map, all features and single cutters" \
    "$cli" map "$work/genome.gb" -o "$work/all.png" --size 1600x1600
measure "separate: import" "$cli" import "$work/genome.gb" -o "$work/a.pls"
measure "separate: label --features all" \
    "$cli" label "$work/a.pls" -o "$work/b.pls" --features all
measure "separate: label --cuts 1-1" "$cli" label "$work/b.pls" -o "$work/c.pls" --cuts 1-1
measure "separate: render" "$cli" render "$work/c.pls" -o "$work/c.png" --size 1600x1600
