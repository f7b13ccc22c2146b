#!/usr/bin/env bash
# Builds the compilers zq1c and zq1c16, the inspector zq1c-inspect and the editor server
# zq1c-lsp into build/.
#   ./build.sh           build all four
#   ./build.sh example   build, then compile the example robot examples/SCOUT.ZQ1
set -euo pipefail
cd "$(dirname "$0")"

tools/install-prerequisites.sh
cmake -S . -B build
cmake --build build -j"$(nproc)" --target zq1c zq1c16 zq1c-inspect zq1c-lsp

if [ "${1:-}" = "example" ]; then
    ./build/zq1c examples/SCOUT.ZQ1
    echo "The robot file is examples/SCOUT.ZQ0."
fi
