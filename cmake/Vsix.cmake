# The VS Code package, zq1-VERSION.vsix: the extension bundled into one file with
# esbuild (the language client included, so no node_modules ship), then packed by vsce,
# both at the versions editors/vscode/package-lock.json pins. Built in a staging folder
# of the build tree, so the source folder stays as it is.
set(vscode_dir ${PROJECT_SOURCE_DIR}/editors/vscode)
set(vscode_tools ${vscode_dir}/node_modules/.bin)
if(EXISTS ${vscode_tools}/vsce AND EXISTS ${vscode_tools}/esbuild)
  set(vsix_default ON)
else()
  set(vsix_default OFF)
endif()
option(ZQ1C_VSIX "Build and install the VS Code package (needs npm ci in editors/vscode)" ${vsix_default})
if(NOT ZQ1C_VSIX)
  return()
endif()

set(ZQ1C_VSIX_FILE ${PROJECT_BINARY_DIR}/zq1-${PROJECT_VERSION}.vsix)
set(stage ${PROJECT_BINARY_DIR}/vscode-package)
set(packed_files package.json README.md LICENSE language-configuration.json .vscodeignore
    syntaxes/zq1.tmLanguage.json images/icon.png)
set(copy_commands "")
set(sources ${vscode_dir}/extension.js ${vscode_dir}/package-lock.json)
foreach(file ${packed_files})
  list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy ${vscode_dir}/${file} ${stage}/${file})
  list(APPEND sources ${vscode_dir}/${file})
endforeach()
add_custom_command(OUTPUT ${ZQ1C_VSIX_FILE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/syntaxes ${stage}/images ${stage}/dist
  ${copy_commands}
  COMMAND ${vscode_tools}/esbuild ${vscode_dir}/extension.js --bundle --platform=node
          --format=cjs --target=node18 --external:vscode --minify --log-level=warning
          --outfile=${stage}/dist/extension.js
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage}
          ${vscode_tools}/vsce package --no-dependencies --out ${ZQ1C_VSIX_FILE}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS ${sources}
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
