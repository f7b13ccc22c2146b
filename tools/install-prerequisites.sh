#!/usr/bin/env bash
# Installs what building and testing zq1c needs (g++, make, CMake, GoogleTest) with
# apt-get, when it is not on the machine yet. With the argument fuzz, also clang++ and
# its libFuzzer runtime (fuzz/run.sh).
set -euo pipefail

missing=()
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v make >/dev/null 2>&1 || missing+=(make)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
if [ ! -f /usr/include/gtest/gtest.h ] && [ ! -f /usr/local/include/gtest/gtest.h ]; then
    missing+=(libgtest-dev)
fi
if [ "${1:-}" = "fuzz" ]; then
    command -v clang++ >/dev/null 2>&1 || missing+=(clang)
    if ! ls "$(clang++ -print-resource-dir 2>/dev/null)"/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1; then
        missing+=(libclang-rt-dev)
    fi
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
