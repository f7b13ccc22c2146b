# The Debian package: `cpack -G DEB` in the build folder. It holds everything that
# `cmake --install` puts down, under /usr, plus what Debian asks of every package (the
# copyright file, a changelog) and the notes for lintian.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zq1c)
set(CPACK_PACKAGE_VENDOR "The zq1c authors")
set(CPACK_PACKAGE_CONTACT "The zq1c authors <zq1c@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compiler and tools for ZQ1 fighting-robot programs")
set(CPACK_PACKAGE_DESCRIPTION
  "zq1c compiles programs in ZQ1, a small language for fighting robots, into the\n\
robot files that the arena simulator loads. The package holds zq1, the one\n\
command for people (zq1 build, check, explain, new), the compilers zq1c and\n\
zq1c16, the robot file inspector zq1c-inspect, the language server zq1c-lsp\n\
with Vim, Neovim and VS Code support, and the compiler as a static library\n\
(zq1c.h, CMake package zq1c::zq1c, pkg-config zq1c).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

# Files only the package has, made here and copied into its tree before it is built.
set(CPACK_ZQ1C_DEBIAN_FILES ${PROJECT_BINARY_DIR}/debian-files)
set(ZQ1C_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
string(TIMESTAMP ZQ1C_DEBIAN_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" license_text "${license_text}")
file(WRITE ${CPACK_ZQ1C_DEBIAN_FILES}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: zq1c\n"
  "Source: ${PROJECT_HOMEPAGE_URL}\n\n"
  "Files: *\n"
  "Copyright: 2026 The zq1c authors\n"
  "License: Expat\n ${license_text}")
file(WRITE ${CPACK_ZQ1C_DEBIAN_FILES}/changelog.Debian
  "zq1c (${ZQ1C_DEBIAN_VERSION}) unstable; urgency=medium\n\n"
  "  * zq1c ${PROJECT_VERSION}.\n\n"
  " -- ${CPACK_PACKAGE_CONTACT}  ${ZQ1C_DEBIAN_DATE}\n")
configure_file(${PROJECT_SOURCE_DIR}/cmake/lintian-overrides ${CPACK_ZQ1C_DEBIAN_FILES}/zq1c COPYONLY)
set(CPACK_ZQ1C_STRIP ${CMAKE_STRIP})
set(CPACK_ZQ1C_SOURCE_DATE_EPOCH ${ZQ1C_SOURCE_DATE_EPOCH})
set(CPACK_ZQ1C_VSIX_NAME zq1-${PROJECT_VERSION}.vsix)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianFiles.cmake)

include(CPack)
