#!/usr/bin/env bash
# Builds the front door zq1, the compilers zq1c and zq1c16, the inspector zq1c-inspect
# and the editor server zq1c-lsp into build/.
#   ./build.sh           build all five
#   ./build.sh example   build, then compile the example robot examples/SCOUT.ZQ1
#   ./build.sh playground  build, then the browser playground into build/playground/
#                          (the compiler and inspector in WebAssembly, and the page)
#   ./build.sh docs        build, then the documentation site into build/docs/
set -euo pipefail
cd "$(dirname "$0")"

tools/install-prerequisites.sh "${1:-}"
cmake -S . -B build
cmake --build build -j"$(nproc)" --target zq1 zq1c zq1c16 zq1c-inspect zq1c-lsp

if [ "${1:-}" = "example" ]; then
    ./build/zq1c examples/SCOUT.ZQ1
    echo "The robot file is examples/SCOUT.ZQ0."
fi

if [ "${1:-}" = "docs" ]; then
    python3 tools/build_docs.py --zq1c build/zq1c --out build/docs
fi

if [ "${1:-}" = "playground" ]; then
    # emscripten's own tools need Debian's Node.js modules, wherever node comes from.
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    emcmake cmake -S . -B build/wasm -DCMAKE_BUILD_TYPE=Release
    cmake --build build/wasm -j"$(nproc)" --target zq1c_wasm zq1c16_wasm
    node playground/build.mjs build/wasm build/playground
    # The documentation is served beside the page, which links to it, when it has been built.
    if [ -f build/docs/index.html ]; then
        rm -rf build/playground/docs && cp -r build/docs build/playground/docs
    fi
    echo "The page is in build/playground: python3 -m http.server -d build/playground"
fi
