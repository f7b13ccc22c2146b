#!/usr/bin/env bash
# Reproducible builds: the commit checked out twice, into folders of different names, and
# built by the README's recipe for the Debian package (the tools without the tests, then
# cpack), one after the other; then, where emscripten is installed, the WebAssembly
# modules. Every executable, the library, the VS Code package, the .deb and the modules
# must be the same bytes in both. Prints the checksums; fails on any difference.
#   tools/check_reproducible.sh [JOBS] [WASM_BUILD]
# With WASM_BUILD (a folder where this checkout's modules were built by
# `./build.sh playground`, such as build/wasm), the modules are built once more, in the
# second tree only, and compared with those: the same check for half the build time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
wasm_against=${2:-}
commit=$(git rev-parse HEAD)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_in() {
    local tree=$1 with_wasm=$2 log=$1.log
    git clone --quiet --no-local --no-checkout "$PWD" "$tree"
    git -C "$tree" checkout --quiet "$commit"
    # The pinned npm packages are installed by the build into its own folder when the
    # tree has none; sharing the ones at hand saves the download and changes no byte.
    if [ -d editors/vscode/node_modules ]; then
        ln -s "$PWD/editors/vscode/node_modules" "$tree/editors/vscode/node_modules"
    fi
    {
        cmake -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE=Release -DZQ1C_BUILD_TESTS=OFF
        cmake --build "$tree/build" -j"$jobs"
        (cd "$tree/build" && cpack -G DEB)
        if [ "$with_wasm" = yes ] && command -v emcmake >/dev/null 2>&1; then
            export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
            emcmake cmake -S "$tree" -B "$tree/build/wasm" -DCMAKE_BUILD_TYPE=Release
            cmake --build "$tree/build/wasm" -j"$jobs" --target zq1c_wasm zq1c16_wasm
        fi
    } >"$log" 2>&1 || { tail -40 "$log"; echo "FAIL: the build in $tree"; exit 1; }
}

checksums() {
    local build=$1
    (cd "$build" && sha256sum zq1 zq1c zq1c16 zq1c-inspect src/lsp/zq1c-lsp libzq1c.a \
        zq1-*.vsix zq1c_*.deb)
}

wasm_checksums() {
    local wasm=$1
    [ -d "$wasm" ] || return 0
    (cd "$wasm" && sha256sum $(ls *.wasm *.js 2>/dev/null || true))
}

if [ -n "$wasm_against" ]; then
    build_in "$work/first-tree" no
else
    build_in "$work/first-tree" yes
fi
sleep 2  # another second on the clock for every time stamp the build might take
build_in "$work/second/tree-of-another-name" yes
first=$(checksums "$work/first-tree/build")
second=$(checksums "$work/second/tree-of-another-name/build")
if [ -n "$wasm_against" ]; then
    first+=$'\n'$(wasm_checksums "$wasm_against")
else
    first+=$'\n'$(wasm_checksums "$work/first-tree/build/wasm")
fi
second+=$'\n'$(wasm_checksums "$work/second/tree-of-another-name/build/wasm")
echo "$first"
if [ "$first" != "$second" ]; then
    diff <(echo "$first") <(echo "$second") || true
    echo "FAIL: two builds of $commit differ (< first, > second)"
    exit 1
fi
echo "   $(echo "$first" | grep -c .) files, the same bytes in both builds of $commit"
