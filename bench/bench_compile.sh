#!/usr/bin/env bash
# Compile times of two large robots with zq1c and zq1c16:
#  - BIG.ZQ1: code just below 32000 bytes, with thousands of labels and variables;
#  - LONG.ZQ1: a 100000-line source of macros and structured statements.
# Usage: bench/bench_compile.sh [build folder]   (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 2900 blocks of a label, a new variable and a jump to the next label: 11 bytes each.
awk 'BEGIN {
    print "ROBOT \"BIG\""; print "AUTHOR \"BENCH\""; print "START:"
    n = 2900
    for (i = 0; i < n; i++) printf "L%d: V%d = %d; GOTO L%d\n", i, i, i, i + 1
    printf "L%d: END\n", n
}' > "$work/BIG.ZQ1"

# 800 units of 125 lines: a WHILE loop with a macro in its body (39 bytes of code),
# a comment, and 120 lines that each define a label through a macro.
awk 'BEGIN {
    print "ROBOT \"LONG\""; print "AUTHOR \"BENCH\""
    print "@TAG(1)=T@1:"; print "@BUMP(1)=@1=@1+1"; print "@LIMIT=3"
    print "MAIN()"; print "{"; print "CNT=0"
    for (u = 0; u < 800; u++) {
        print "WHILE(CNT<@LIMIT)"; print "{"; print "@BUMP(CNT)"; print "}"
        printf "// unit %d\n", u
        for (k = 0; k < 120; k++) printf "@TAG(%d)\n", u * 120 + k
    }
    print "}"
}' > "$work/LONG.ZQ1"

echo "BIG.ZQ1: $(wc -l < "$work/BIG.ZQ1") lines; LONG.ZQ1: $(wc -l < "$work/LONG.ZQ1") lines"
for exe in zq1c zq1c16; do
    if [ ! -x "$build/$exe" ]; then
        echo "$exe: not built in $build"
        continue
    fi
    for source in BIG.ZQ1 LONG.ZQ1; do
        start=$(date +%s%N)
        output=$(cd "$work" && "$build/$exe" "$source" || true)
        end=$(date +%s%N)
        if ! grep -q "Good Luck !" <<< "$output"; then
            echo "$exe $source: compile failed"
            echo "$output" | tail -8
            continue
        fi
        robot=$work/${source%?}0
        printf '%-7s %-9s %6d ms  robot file %d bytes\n' "$exe" "$source" \
            $(( (end - start) / 1000000 )) "$(stat -c %s "$robot")"
    done
done
