#!/usr/bin/env bash
# The packaging checks, on the build that ./run_tests.sh left in build/ (or BUILD_DIR):
#  1. cmake --install --strip into a temporary prefix, as the README says; what landed is
#     exactly the expected set (the library in the multiarch folder, the empty folder of
#     shared include files, the VS Code package); the executables are stripped;
#     every tool answers --version with the project's version; the manual pages pass
#     mandoc's lint; the installed .vsix passes its content check.
#  2. examples/embed built against that prefix, once through the CMake package and once
#     through pkg-config; its code size agrees with what the installed zq1c writes.
#  3. cpack -G DEB, lintian without errors, the package unpacked with dpkg-deb -x, and
#     the pkg-config file usable for cross builds (lintian's check), the .vsix and the
#     folder of shared include files in the package, the examples compiled by the
#     unpacked zq1c and zq1c16 found through PATH, from another folder, with the include
#     file only in the package's share/zq1c/include: the robot
#     files equal those of the build's compilers; examples/embed built against the
#     unpacked library.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=$(cd "${BUILD_DIR:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt" | tr 'A-Z' 'a-z')
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt"; exit 1; }
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
arch_libdir=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)

step_start=$SECONDS
step() {
    [ -z "${step_name:-}" ] || echo "   ($step_name: $((SECONDS - step_start)) s)"
    step_name=$1
    step_start=$SECONDS
    echo "-- $1"
}
fail() { echo "FAIL: $*"; exit 1; }

step "install into a temporary prefix"
prefix=$work/prefix
cmake --install "$build" --strip --prefix "$prefix" >/dev/null
[ "$libdir" = "$arch_libdir" ] || fail "the library goes to $libdir, not the multiarch folder $arch_libdir"
expected=$(sort <<EOF
bin/zq1
bin/zq1c
bin/zq1c-inspect
bin/zq1c-lsp
bin/zq1c16
include/zq1c/base/environment.h
include/zq1c/base/options.h
include/zq1c/base/work_budget.h
include/zq1c/zq1c.h
$libdir/cmake/zq1c/zq1cConfig.cmake
$libdir/cmake/zq1c/zq1cConfigVersion.cmake
$libdir/cmake/zq1c/zq1cTargets-$build_type.cmake
$libdir/cmake/zq1c/zq1cTargets.cmake
$libdir/libzq1c.a
$libdir/pkgconfig/zq1c.pc
share/bash-completion/completions/zq1
share/bash-completion/completions/zq1c
share/bash-completion/completions/zq1c-inspect
share/bash-completion/completions/zq1c-lsp
share/bash-completion/completions/zq1c16
share/doc/zq1c/LICENSE
share/doc/zq1c/README.md
share/fish/vendor_completions.d/zq1.fish
share/fish/vendor_completions.d/zq1c-inspect.fish
share/fish/vendor_completions.d/zq1c-lsp.fish
share/fish/vendor_completions.d/zq1c.fish
share/fish/vendor_completions.d/zq1c16.fish
share/man/man1/zq1.1.gz
share/man/man1/zq1c-inspect.1.gz
share/man/man1/zq1c-lsp.1.gz
share/man/man1/zq1c.1.gz
share/man/man1/zq1c16.1.gz
share/man/man7/zq1.7.gz
share/nvim/site/compiler/zq1.vim
share/nvim/site/compiler/zq1c.vim
share/nvim/site/ftdetect/zq1.vim
share/nvim/site/ftplugin/zq1.vim
share/nvim/site/syntax/zq1.vim
share/vim/vimfiles/compiler/zq1.vim
share/vim/vimfiles/compiler/zq1c.vim
share/vim/vimfiles/ftdetect/zq1.vim
share/vim/vimfiles/ftplugin/zq1.vim
share/vim/vimfiles/syntax/zq1.vim
share/zq1c/zq1-$version.vsix
share/zsh/vendor-completions/_zq1c
EOF
)
installed=$(cd "$prefix" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\n' | sort)
if [ "$installed" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$installed") || true
    fail "the installed files differ from the expected set (< expected, > installed)"
fi
[ "$(readlink "$prefix/share/man/man1/zq1c16.1.gz")" = zq1c.1.gz ] || fail "zq1c16(1) is no link to zq1c(1)"
[ -d "$prefix/share/zq1c/include" ] || fail "no folder share/zq1c/include for shared include files"
for tool in zq1c zq1c16 zq1c-inspect zq1c-lsp; do
    file -L "$prefix/bin/$tool" | grep -q ', stripped' || fail "bin/$tool is not stripped"
done
echo "   $(echo "$installed" | wc -l) files, as expected, the executables stripped ($(du -sk "$prefix/bin" | cut -f1) KiB)"

step "versions, manual pages, VS Code package"
title="ZQ1 Preprocessor & Compiler v2.1.6 (Apr 21 2007)"
for tool in zq1c zq1c16; do
    [ "$("$prefix/bin/$tool" --version)" = "$title"$'\n'"$tool $version" ] || fail "$tool --version"
done
for tool in zq1 zq1c-inspect zq1c-lsp; do
    [ "$("$prefix/bin/$tool" --version)" = "$tool $version" ] || fail "$tool --version"
done
# zq1 finds the inspector and the editor server beside it, as installed.
[ "$("$prefix/bin/zq1" lsp --version)" = "zq1c-lsp $version" ] || fail "zq1 lsp --version"
for page in "$prefix"/share/man/man*/*; do
    lint=$(zcat "$page" | mandoc -T lint -W warning 2>&1) || true
    [ -z "$lint" ] || { echo "$lint"; fail "mandoc finds fault with $page"; }
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings"; fail "man --warnings finds fault with $page"; }
done
# The bash completion, as bash-completion would load it for zq1c and zq1c-inspect.
complete_words() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _zq1c; echo "${COMPREPLY[*]}"' \
        _ "$prefix/share/bash-completion/completions/$1" "$@"
}
[ "$(complete_words zq1c --v)" = "--version" ] || fail "bash completion of zq1c --v"
[ "$(complete_words zq1c16 GUNNER.ZQ1 -)" = "-p -l -d --error-format=gnu --error-format=json" ] || fail "bash completion of zq1c16 after a file"
[ "$(complete_words zq1c --ex)" = "--explain" ] || fail "bash completion of zq1c --ex"
[ "$(complete_words zq1c-inspect --j)" = "--json" ] || fail "bash completion of zq1c-inspect --j"
[ "$(complete_words zq1 ch)" = "check" ] || fail "bash completion of zq1 ch"
node editors/vscode/test/vsix_contents_test.js "$prefix/share/zq1c/zq1-$version.vsix" "$version"

step "examples/embed against the installed library"
cmake -S examples/embed -B "$work/embed" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/embed" >/dev/null
# shellcheck disable=SC2046
g++ -std=c++20 -O1 -o "$work/embed-pc" examples/embed/main.cpp \
    $(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags --libs zq1c)
mkdir "$work/gunner"
cp examples/GUNNER.ZQ1 "$work/gunner/"
(cd "$work/gunner" && "$prefix/bin/zq1c" GUNNER.ZQ1 >/dev/null)
size=$("$prefix/bin/zq1c-inspect" "$work/gunner/GUNNER.ZQ0" | sed -n 's/^CODE *\([0-9]*\) bytes$/\1/p')
[ -n "$size" ] || fail "zq1c-inspect shows no code size"
for embed in "$work/embed/zq1c-embed" "$work/embed-pc"; do
    out=$("$embed" examples/GUNNER.ZQ1)
    [ "$out" = "examples/GUNNER.ZQ1: $size bytes of code (zq1c $version)" ] || fail "$embed: $out"
    "$embed" | grep -Eq '^TURRET\.ZQ1: [1-9][0-9]* bytes of code' || fail "$embed without a file"
done
echo "   GUNNER.ZQ1: $size bytes of code, by the library and by the installed zq1c"

step "Debian package: cpack, lintian"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$build/zq1c_${version}-1_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "cpack made no $deb"
lintian --fail-on error "$deb" | tee "$work/lintian" || fail "lintian finds errors in $deb"
! grep -q 'pkg-config-unavailable-for-cross-compilation' "$work/lintian" \
    || fail "lintian: the pkg-config file is unavailable for cross-compilation"
dpkg-deb -c "$deb" | grep -q ' \./usr/share/zq1c/zq1-'"$version"'\.vsix$' || fail "the package has no .vsix"
dpkg-deb -c "$deb" | grep -q ' \./usr/share/zq1c/include/$' || fail "the package has no share/zq1c/include"
echo "   $(basename "$deb"): $(stat -c %s "$deb") bytes"

step "Debian package: the examples, compiled by the unpacked compilers through PATH"
root=$work/root
dpkg-deb -x "$deb" "$root"
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "the package's version"
# The include file only in the package's folder of shared include files; the robots in a
# folder of their own.
cp examples/tactics.zqh "$root/usr/share/zq1c/include/"
for tool in zq1c zq1c16; do
    mkdir -p "$work/by-build/$tool" "$work/by-package/$tool"
    cp examples/*.ZQ1 examples/tactics.zqh "$work/by-build/$tool/"
    cp examples/*.ZQ1 "$work/by-package/$tool/"
    for robot in examples/*.ZQ1; do
        name=$(basename "$robot")
        (cd "$work/by-build/$tool" && "$build/$tool" -d "$name" >/dev/null) || fail "$tool $name in the build"
        (cd "$work/by-package/$tool" && PATH="$root/usr/bin:$PATH" "$tool" -d "$name" >"$work/out") \
            || { cat "$work/out"; fail "the unpacked $tool on $name"; }
        cmp "$work/by-build/$tool/${name%1}0" "$work/by-package/$tool/${name%1}0" \
            || fail "$tool: the robot files of $name differ"
    done
done
# zq1 build, unpacked and found through PATH, writes what the build's zq1c writes.
mkdir -p "$work/by-package/zq1"
cp examples/*.ZQ1 "$work/by-package/zq1/"
(cd "$work/by-package/zq1" && PATH="$root/usr/bin:$PATH" zq1 build -q -d ./*.ZQ1) || fail "the unpacked zq1 build"
for robot in examples/*.ZQ1; do
    name=$(basename "$robot")
    cmp "$work/by-build/zq1c/${name%1}0" "$work/by-package/zq1/${name%1}0" || fail "zq1 build: the robot file of $name"
done
echo "   $(ls examples/*.ZQ1 | wc -l) examples in both widths, and by zq1 build"
cmake -S examples/embed -B "$work/embed-deb" -DCMAKE_PREFIX_PATH="$root/usr" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/embed-deb" >/dev/null
out=$("$work/embed-deb/zq1c-embed" examples/GUNNER.ZQ1)
[ "$out" = "examples/GUNNER.ZQ1: $size bytes of code (zq1c $version)" ] || fail "the package's library: $out"
echo "   examples/embed against the package's library: $out"
step "done"
