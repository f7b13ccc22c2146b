#!/usr/bin/env bash
# Builds both compilers (32-bit and 16-bit int) and both test programs into build/,
# then runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-prerequisites.sh
cmake -S . -B build
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
