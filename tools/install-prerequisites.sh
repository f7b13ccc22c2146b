#!/usr/bin/env bash
# Installs what building and testing zq1c needs (g++, make, CMake, GoogleTest; for the
# inspector and the editor server nlohmann-json, and Neovim, Vim and Node.js for the
# editor tests; for the packaging checks mandoc, lintian, dpkg-dev, file and pkg-config)
# with apt-get, when it is not on the machine yet, and the editor package's pinned npm
# packages (its language client, grammar test tool, esbuild and vsce). With the argument fuzz, also clang++ and its libFuzzer runtime
# (fuzz/run.sh). With the argument docs, mkdocs and its material theme (the documentation
# site). With the argument playground, also emscripten, Chromium and the
# playground's pinned npm packages (the browser playground and its tests).
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v make >/dev/null 2>&1 || missing+=(make)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
if [ ! -f /usr/include/gtest/gtest.h ] && [ ! -f /usr/local/include/gtest/gtest.h ]; then
    missing+=(libgtest-dev)
fi
[ -f /usr/include/nlohmann/json.hpp ] || missing+=(nlohmann-json3-dev)
command -v nvim >/dev/null 2>&1 || missing+=(neovim)
command -v vim >/dev/null 2>&1 || missing+=(vim)
command -v mandoc >/dev/null 2>&1 || missing+=(mandoc)
command -v lintian >/dev/null 2>&1 || missing+=(lintian)
command -v dpkg-shlibdeps >/dev/null 2>&1 || missing+=(dpkg-dev)
command -v file >/dev/null 2>&1 || missing+=(file)
command -v pkg-config >/dev/null 2>&1 || missing+=(pkg-config)
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if [ "${1:-}" = "fuzz" ]; then
    command -v clang++ >/dev/null 2>&1 || missing+=(clang)
    if ! ls "$(clang++ -print-resource-dir 2>/dev/null)"/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1; then
        missing+=(libclang-rt-dev)
    fi
fi
if [ "${1:-}" = "docs" ]; then
    command -v mkdocs >/dev/null 2>&1 || missing+=(mkdocs)
    [ -d /usr/share/mkdocs/themes/material ] || missing+=(mkdocs-material)
fi
if [ "${1:-}" = "playground" ]; then
    command -v emcc >/dev/null 2>&1 || missing+=(emscripten)
    command -v chromium >/dev/null 2>&1 || missing+=(chromium)
fi

if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

# The VS Code package's grammar test tool, language client, bundler and packer, at the
# versions that editors/vscode/package-lock.json pins.
if [ ! -x editors/vscode/node_modules/.bin/vscode-tmgrammar-test ] \
    || [ ! -d editors/vscode/node_modules/vscode-languageclient ] \
    || [ ! -x editors/vscode/node_modules/.bin/esbuild ] \
    || [ ! -x editors/vscode/node_modules/.bin/vsce ]; then
    (cd editors/vscode && npm ci --no-audit --no-fund)
fi

# The playground's editor, bundler and browser driver, at the versions that
# playground/package-lock.json pins.
if [ "${1:-}" = "playground" ] && { [ ! -d playground/node_modules/puppeteer-core ] || [ ! -d playground/node_modules/axe-core ]; }; then
    (cd playground && npm ci --no-audit --no-fund)
fi
