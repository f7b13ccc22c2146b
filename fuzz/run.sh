#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ (clang++, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them side by side, each for SECONDS (default 60)
# with the dictionary and a scratch copy of its seed corpus, so that the committed corpus does
# not grow. Fails on any crash, leak, timeout, running out of memory or sanitizer report;
# the input that failed is kept in build-fuzz/artifacts/.
#   fuzz/run.sh [SECONDS]
# The soak mode runs every target side by side until each has made RUNS executions
# (default 10,000,000; no time limit), for a long run outside CI:
#   fuzz/run.sh --soak [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
soak=0
if [ "${1:-}" = "--soak" ]; then
    soak=1
    runs_wanted="${2:-10000000}"
    case "$runs_wanted" in ''|*[!0-9]*) echo "fuzz/run.sh: --soak takes a number of runs" >&2; exit 2 ;; esac
else
    seconds="${1:-60}"
fi

tools/install-prerequisites.sh fuzz
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZQ1C_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target zq1c_fuzzers

mkdir -p build-fuzz/artifacts
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Runs one target over its scratch corpus with the given limit (-max_total_time=... or
# -runs=...) and prints how it ended; the status is 1 on any failure.
run_target() {
    local fuzzer="$1" limit="$2"
    local name subject dict corpus log status runs
    name="$(basename "$fuzzer")"
    subject="${name%16}"
    subject="${subject%_fuzz}"
    dict="fuzz/$subject.dict"
    [ -f "$dict" ] || dict="fuzz/zq1c.dict"
    corpus="$scratch/$name"
    mkdir -p "$corpus"
    [ -d "fuzz/corpus/$subject" ] && cp -r "fuzz/corpus/$subject/." "$corpus/"
    log="build-fuzz/artifacts/$name.log"
    if "$fuzzer" "$corpus" -dict="$dict" "$limit" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$name-" >"$log" 2>&1; then
        status=ok
    else
        status=FAILED
        grep -E "ERROR|SUMMARY|compile_fuzz:|Test unit written" "$log" | head -20 || true
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    echo "$name: $status, ${runs:-?} runs (log: $log)"
    [ "$status" = ok ]
}

failed=0
fuzzers=()
for fuzzer in build-fuzz/fuzz/*_fuzz build-fuzz/fuzz/*_fuzz16; do
    [ -x "$fuzzer" ] && fuzzers+=("$fuzzer")
done
# The targets run side by side, each in its own process, for the time or the runs given.
if [ "$soak" = 1 ]; then
    echo "== soak: every target side by side, $runs_wanted runs each"
    limit="-runs=$runs_wanted"
else
    echo "== every target side by side for ${seconds}s"
    limit="-max_total_time=$seconds"
fi
start="$(date +%s)"
pids=()
for fuzzer in "${fuzzers[@]}"; do
    run_target "$fuzzer" "$limit" &
    pids+=("$!")
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
echo "fuzzing: $(( $(date +%s) - start )) s in all"
exit "$failed"
