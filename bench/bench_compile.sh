#!/usr/bin/env bash
# The performance benchmark: builds zq1c, zq1c16 and zq1 as a release build (when needed),
# generates the stress sources, and prints each figure beside its goal in one run.
# A benchmark, not a test: it fails only when something does not build or compile.
# Usage: bench/bench_compile.sh [build folder] [options of bench/bench.py]
#   default build folder: build-release (configured with -DCMAKE_BUILD_TYPE=Release)
#   --rounds-factor F   more (F > 1) or fewer timed rounds
#   --no-instructions   skip the instruction counts (callgrind takes a while)
#   --work FOLDER       keep the sources and outputs in FOLDER
#   --baseline FOLDER   also measure the zq1c and zq1c16 in FOLDER (say, a build of main),
#                       in the same loops, in a column of their own
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=build-release
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    build=$1
    shift
fi
case $build in /*) ;; *) build=$root/$build ;; esac

"$root/tools/install-prerequisites.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$build_type" != Release ]; then
    echo "note: $build is a $build_type build; the figures are meant for a Release build"
fi
cmake --build "$build" -j4 --target zq1c zq1c16 zq1 > /dev/null

timer=$build/spawn_time
if [ ! -x "$timer" ] || [ "$root/bench/spawn_time.c" -nt "$timer" ]; then
    "${CC:-cc}" -O2 -o "$timer" "$root/bench/spawn_time.c"
fi

for tool in python3 cpp; do
    command -v "$tool" > /dev/null || { echo "the benchmark needs $tool"; exit 1; }
done
command -v valgrind > /dev/null ||
    echo "note: without valgrind (apt-get install valgrind) instructions are counted only where perf can"
echo "zq1c benchmark: $build ($build_type), $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
exec python3 "$root/bench/bench.py" --build "$build" --timer "$timer" "$@"
