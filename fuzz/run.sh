#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ (clang++, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each one for SECONDS (default 60) with the
# dictionary and a scratch copy of its seed corpus, so that the committed corpus does
# not grow. Fails on any crash, leak, timeout, running out of memory or sanitizer report;
# the input that failed is kept in build-fuzz/artifacts/.
#   fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

tools/install-prerequisites.sh fuzz
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZQ1C_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target zq1c_fuzzers

mkdir -p build-fuzz/artifacts
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0
for fuzzer in build-fuzz/fuzz/*_fuzz build-fuzz/fuzz/*_fuzz16; do
    [ -x "$fuzzer" ] || continue
    name="$(basename "$fuzzer")"
    subject="${name%16}"
    subject="${subject%_fuzz}"
    dict="fuzz/$subject.dict"
    [ -f "$dict" ] || dict="fuzz/zq1c.dict"
    corpus="$scratch/$name"
    mkdir -p "$corpus"
    [ -d "fuzz/corpus/$subject" ] && cp -r "fuzz/corpus/$subject/." "$corpus/"
    echo "== $name for ${seconds}s"
    log="build-fuzz/artifacts/$name.log"
    if "$fuzzer" "$corpus" -dict="$dict" -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$name-" >"$log" 2>&1; then
        status=ok
    else
        status=FAILED
        failed=1
        grep -E "ERROR|SUMMARY|compile_fuzz:|Test unit written" "$log" | head -20 || true
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    echo "$name: $status, ${runs:-?} runs (log: $log)"
done
exit "$failed"
