#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Orbicle with its benchmarks and runs
# every test: the whole suite, then all of it again (core, render, command-line and GUI tests,
# offscreen) under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)
fuzz_seconds=${ORBICLE_FUZZ_SECONDS:-30}
export QT_QPA_PLATFORM=offscreen

echo "== Formatting"
find src tests fuzz bench resources -name '*.cpp' -o -name '*.h' | sort |
    xargs clang-format-14 --dry-run -Werror

echo "== Build (benchmarks too, not run) and run all tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBICLE_TESTS=ON \
    -DORBICLE_BENCH=ON -DORBICLE_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== clang-tidy"
# Fails with what clang-tidy found.
tidy() {
    if ! run-clang-tidy-14 -p build -j "$jobs" -quiet "$@" >build/clang-tidy.log 2>&1; then
        grep -E 'warning:|error:' build/clang-tidy.log || tail -n 20 build/clang-tidy.log
        exit 1
    fi
}
# Every check of .clang-tidy over the core.
tidy 'src/core/(analysis|export|import|map|model|sequence)/'
# The names of the house style over all the sources, headers included; only the files of the
# tree count, not what the build generates (moc, resources).
tidy -checks='-*,readability-identifier-naming' -header-filter="^$PWD/src/" "^$PWD/src/(core/cloning|render|cli|gui)/"

echo "== All tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORBICLE_SANITIZE=ON \
    -DORBICLE_QT=ON -DORBICLE_TESTS=ON -DORBICLE_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Fuzz targets, ${fuzz_seconds}s each"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DORBICLE_FUZZ=ON -DORBICLE_QT=OFF -DORBICLE_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs"
for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    seeds=()
    [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
    # The readers start from the test fixtures of their formats.
    case "$name" in
    fuzz_sequence_reader) seeds+=(tests/data/sequences) ;;
    fuzz_genbank_reader) seeds+=(tests/data/sequences/genbank) ;;
    fuzz_snapgene_reader) seeds+=(tests/data/sequences/snapgene) ;;
    esac
    echo "-- $name"
    "$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=0 "$corpus" "${seeds[@]}" 2>&1 | tail -n 3
done
echo "All tests passed."
