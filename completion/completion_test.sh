#!/usr/bin/env bash
# The bash completion in a real bash: what it offers for each tool, that the shell's
# options are as they were after every completion, and that zq1's commands are those its
# help lists. Usage: completion_test.sh COMPLETION_FILE ZQ1_EXECUTABLE
set -u
file=$(realpath "$1") zq1=$(realpath "$2")
failures=0
# shellcheck source=zq1c.bash
source "$file"

offered() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _zq1c
    echo "${COMPREPLY[*]}"
}

expect() {
    local want=$1
    shift
    local got
    got=$(offered "$@")
    if [[ $got != "$want" ]]; then
        echo "FAIL: $* -> '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
touch ROBOT.ZQ1 other.zq1 robot.ZQ0 notes.txt

# Each mix of the two options the completion sets, before and after.
for extglob in -u -s; do
    for nocaseglob in -u -s; do
        shopt "$extglob" extglob
        shopt "$nocaseglob" nocaseglob
        before=$(shopt -p extglob nocaseglob)
        offered zq1c "" > /dev/null
        offered zq1 build "" > /dev/null
        offered zq1c-inspect "" > /dev/null
        after=$(shopt -p extglob nocaseglob)
        if [[ $before != "$after" ]]; then
            echo "FAIL: the options changed: '$before' became '$after'"
            failures=$((failures + 1))
        fi
    done
done
shopt -u extglob nocaseglob

expect "build" zq1 b
expect "check" zq1 -q c
expect "--version" zq1 --ver
expect "--color=auto --color=always --color=never" zq1 --col
expect "-p -l -d --int16 --no-warnings --all-errors --color=auto --color=always --color=never -q -v --help" zq1 build -
expect "--int16" zq1 check --i
expect "--all" zq1 lint --a
expect "--format=gnu --format=json --format=sarif" zq1 lint --f
expect "ROBOT.ZQ1 other.zq1" zq1 lint ""
expect "ROBOT.ZQ1 other.zq1" zq1 build ""
expect "3 30 31 32 33 34 35 36 37 38 39" zq1 explain 3
expect "" zq1 explain 17 ""
expect "inspect" zq1 help in
expect "robot.ZQ0" zq1 inspect ""
expect "--int16" zq1 lsp --i
expect "--int16" zq1c-lsp --i
expect "1 10 11 12 13 14 15 16 17 18 19" zq1c --explain 1
expect "--error-format=gnu --error-format=json" zq1c16 ROBOT.ZQ1 --err
expect "--explain" zq1c --ex
expect "--json" zq1c-inspect --j

# The commands offered are those of zq1's help, in its order.
listed=$("$zq1" help | sed -n 's/^  \([a-z][a-z]*\)  .*/\1/p' | tr '\n' ' ')
expect "${listed% }" zq1 ""

echo "$failures failures"
((failures == 0))
