# Where everything goes on `cmake --install` (and so in the Debian package): the tools,
# the library with its header, CMake package and pkg-config file, the manual pages,
# shell completion, the Vim and Neovim files, the VS Code package and the documents.
# The library and its CMake and pkg-config files go to the multiarch folder
# (lib/x86_64-linux-gnu) where the system has one, as Debian wants of an
# architecture-dependent library, so that cross builds find the right one; the default
# linker and pkg-config paths hold it under /usr and /usr/local alike.
if(NOT DEFINED CMAKE_INSTALL_LIBDIR AND CMAKE_LIBRARY_ARCHITECTURE)
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (lib)")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZQ1C_VIM_DIR ${CMAKE_INSTALL_DATADIR}/vim/vimfiles CACHE STRING
    "Where Vim finds the ZQ1 runtime files system-wide")
set(ZQ1C_NVIM_DIR ${CMAKE_INSTALL_DATADIR}/nvim/site CACHE STRING
    "Where Neovim finds the ZQ1 runtime files system-wide")

install(TARGETS zq1 zq1c zq1c16 zq1c-inspect zq1c-lsp RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# CMake installs (and strips) a file in small pieces, as the linker writes it: the tools
# that run once per compile are copied once more in large pieces, as the build does
# with its own (see zq1c_rewrite_in_large_pieces).
if(ZQ1C_CP)
  install(CODE "
    set(bin_dir \"${CMAKE_INSTALL_BINDIR}\")
    if(NOT IS_ABSOLUTE \"\${bin_dir}\")
      set(bin_dir \"\${CMAKE_INSTALL_PREFIX}/\${bin_dir}\")
    endif()
    foreach(tool zq1 zq1c zq1c16)
      set(installed \"\$ENV{DESTDIR}\${bin_dir}/\${tool}\")
      execute_process(COMMAND \"${ZQ1C_CP}\" -p \"\${installed}\" \"\${installed}.copy\"
                      COMMAND_ERROR_IS_FATAL ANY)
      file(RENAME \"\${installed}.copy\" \"\${installed}\")
    endforeach()")
endif()

# The library: the 32-bit compiler, zq1c::zq1c. Its header includes headers of base/,
# so all live in a folder of their own, which is the one include folder a client needs.
set_target_properties(zq1c_core PROPERTIES OUTPUT_NAME zq1c EXPORT_NAME zq1c)
target_include_directories(zq1c_core INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zq1c>)
install(TARGETS zq1c_core EXPORT zq1cTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# zq1c.h and every project header it includes, directly or through another, each in
# its folder; a change of those includes configures the build again.
set(public_headers zq1c.h)
set(pending zq1c.h)
while(pending)
  list(POP_FRONT pending header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${header})
  file(STRINGS ${PROJECT_SOURCE_DIR}/src/${header} include_lines REGEX "^#include \"")
  foreach(line ${include_lines})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    if(EXISTS ${PROJECT_SOURCE_DIR}/src/${included} AND NOT included IN_LIST public_headers)
      list(APPEND public_headers ${included})
      list(APPEND pending ${included})
    endif()
  endforeach()
endwhile()
foreach(header ${public_headers})
  get_filename_component(header_dir ${header} DIRECTORY)
  install(FILES src/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zq1c/${header_dir})
endforeach()
set(cmake_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zq1c)
install(EXPORT zq1cTargets NAMESPACE zq1c:: DESTINATION ${cmake_package_dir})
configure_package_config_file(cmake/zq1cConfig.cmake.in ${PROJECT_BINARY_DIR}/zq1cConfig.cmake
  INSTALL_DESTINATION ${cmake_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zq1cConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zq1cConfig.cmake ${PROJECT_BINARY_DIR}/zq1cConfigVersion.cmake
  DESTINATION ${cmake_package_dir})
# The pkg-config file finds the prefix from its own place, so that it holds wherever
# the tree is installed or unpacked.
file(RELATIVE_PATH ZQ1C_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(cmake/zq1c.pc.in ${PROJECT_BINARY_DIR}/zq1c.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zq1c.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Manual pages, with the version filled in and compressed as Debian wants them;
# zq1c16(1) is a link to zq1c(1).
set(man_dir ${PROJECT_BINARY_DIR}/man)
set(man_pages zq1.1 zq1c.1 zq1c-inspect.1 zq1c-lsp.1 zq1.7)
set(man_outputs "")
foreach(page ${man_pages})
  configure_file(man/${page} ${man_dir}/${page} @ONLY)
  add_custom_command(OUTPUT ${man_dir}/${page}.gz
    COMMAND gzip -9nkf ${page}
    DEPENDS ${man_dir}/${page} WORKING_DIRECTORY ${man_dir} VERBATIM)
  list(APPEND man_outputs ${man_dir}/${page}.gz)
  string(REGEX REPLACE ".*\\." "" section ${page})
  install(FILES ${man_dir}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
file(CREATE_LINK zq1c.1.gz ${man_dir}/zq1c16.1.gz SYMBOLIC)
install(FILES ${man_dir}/zq1c16.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
add_custom_target(zq1c_man ALL DEPENDS ${man_outputs})

# Shell completion, under each command's name where the shell loads it by name.
foreach(command zq1 zq1c zq1c16 zq1c-inspect zq1c-lsp)
  install(FILES completion/zq1c.bash RENAME ${command}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  install(FILES completion/zq1c.fish RENAME ${command}.fish
          DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
endforeach()
install(FILES completion/_zq1c DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

# The Vim runtime files, for Vim and for Neovim.
foreach(editor_dir ${ZQ1C_VIM_DIR} ${ZQ1C_NVIM_DIR})
  install(DIRECTORY editors/vim/ DESTINATION ${editor_dir}
          FILES_MATCHING PATTERN "*.vim" PATTERN "test" EXCLUDE)
endforeach()

install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ZQ1C_VSIX_ON)
  install(FILES ${ZQ1C_VSIX_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/zq1c)
endif()

# The folder of shared include files, looked in after the compiler's own folder; it
# comes empty, for the user's or other packages' files.
install(DIRECTORY DESTINATION ${CMAKE_INSTALL_DATADIR}/zq1c/include)
