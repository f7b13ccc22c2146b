# The VS Code package, zq1-VERSION.vsix: the extension bundled into one file with
# esbuild (the language client included, so no node_modules ship), then packed by vsce,
# both at the versions editors/vscode/package-lock.json pins. Built in a staging folder
# of the build tree, so the source folder stays as it is.
# The packing tools come from editors/vscode/node_modules where tools/install-prerequisites.sh
# (or `npm ci` by hand) put them, or else from an `npm ci` of the same lock file that
# the build runs in its own tree; so the package is built whenever npm is there. AUTO,
# the default, is judged anew at each configure, so that tools installed after the first
# one are taken.
set(vscode_dir ${PROJECT_SOURCE_DIR}/editors/vscode)
set(ZQ1C_VSIX AUTO CACHE STRING "Build and install the VS Code package: ON, OFF or AUTO (when npm is found)")
set_property(CACHE ZQ1C_VSIX PROPERTY STRINGS AUTO ON OFF)
find_program(NPM_EXECUTABLE npm)
set(vscode_tools ${vscode_dir}/node_modules/.bin)
set(vscode_tools_install "")
if(NOT (EXISTS ${vscode_tools}/vsce AND EXISTS ${vscode_tools}/esbuild))
  set(vscode_tools_dir ${PROJECT_BINARY_DIR}/vscode-tools)
  set(vscode_tools ${vscode_tools_dir}/node_modules/.bin)
  set(vscode_tools_install ${vscode_tools_dir}/node_modules/.package-lock.json)
endif()
if(ZQ1C_VSIX STREQUAL "AUTO")
  if(NPM_EXECUTABLE OR NOT vscode_tools_install)
    set(ZQ1C_VSIX_ON ON)
  else()
    set(ZQ1C_VSIX_ON OFF)
    message(STATUS "No npm: the VS Code package is not built (tools/install-prerequisites.sh installs it)")
  endif()
else()
  set(ZQ1C_VSIX_ON ${ZQ1C_VSIX})
endif()
if(NOT ZQ1C_VSIX_ON)
  return()
endif()
find_program(NODE_FOR_VSIX node REQUIRED)
# The extension's own modules are found where the tools are, wherever npm put them.
get_filename_component(vscode_modules ${vscode_tools} DIRECTORY)
if(vscode_tools_install)
  if(NOT NPM_EXECUTABLE)
    message(FATAL_ERROR "ZQ1C_VSIX=ON needs npm, or `npm ci` run in editors/vscode")
  endif()
  add_custom_command(OUTPUT ${vscode_tools_install}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${vscode_tools_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${vscode_dir}/package.json ${vscode_dir}/package-lock.json ${vscode_tools_dir}
    COMMAND ${NPM_EXECUTABLE} ci --no-audit --no-fund --prefix ${vscode_tools_dir}
    DEPENDS ${vscode_dir}/package-lock.json
    COMMENT "Installing the VS Code package's pinned tools (npm ci)"
    VERBATIM)
endif()

set(ZQ1C_VSIX_FILE ${PROJECT_BINARY_DIR}/zq1-${PROJECT_VERSION}.vsix)
set(stage ${PROJECT_BINARY_DIR}/vscode-package)
set(packed_files package.json README.md LICENSE language-configuration.json .vscodeignore
    syntaxes/zq1.tmLanguage.json images/icon.png snippets/zq1.json)
set(copy_commands "")
set(sources ${vscode_dir}/extension.js ${vscode_dir}/package-lock.json)
foreach(file ${packed_files})
  list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy ${vscode_dir}/${file} ${stage}/${file})
  list(APPEND sources ${vscode_dir}/${file})
endforeach()
add_custom_command(OUTPUT ${ZQ1C_VSIX_FILE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/syntaxes ${stage}/images ${stage}/snippets ${stage}/dist
  ${copy_commands}
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${vscode_modules}
          ${vscode_tools}/esbuild ${vscode_dir}/extension.js --bundle --platform=node
          --format=cjs --target=node18 --external:vscode --minify --log-level=warning
          --outfile=${stage}/dist/extension.js
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage}
          ${vscode_tools}/vsce package --no-dependencies --out ${ZQ1C_VSIX_FILE}
  # vsce stamps each entry with the time of packing; the commit's time makes the
  # package the same bytes at every build.
  COMMAND ${NODE_FOR_VSIX} ${PROJECT_SOURCE_DIR}/cmake/zip_times.cjs ${ZQ1C_VSIX_FILE}
          ${ZQ1C_SOURCE_DATE_EPOCH}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS ${sources} ${vscode_tools_install}
  COMMENT "Packing the VS Code extension"
  VERBATIM)
add_custom_target(zq1c_vsix ALL DEPENDS ${ZQ1C_VSIX_FILE})

if(ZQ1C_BUILD_TESTS)
  find_program(NODE_EXECUTABLE node REQUIRED)
  add_test(NAME editors.vscode_package
    COMMAND ${NODE_EXECUTABLE} ${vscode_dir}/test/vsix_contents_test.js ${ZQ1C_VSIX_FILE}
            ${PROJECT_VERSION})
  set_tests_properties(editors.vscode_package PROPERTIES TIMEOUT 60)
endif()
