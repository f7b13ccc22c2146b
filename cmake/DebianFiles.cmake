# Run by CPack after the install into its staging folder and before the package is
# built: adds the files that only the Debian package has, and takes the debugging
# information out of the static library (CPack strips only executables), which would
# otherwise make up most of the package.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
# Every file of the package is stamped with the commit's time, not the build's.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ZQ1C_SOURCE_DATE_EPOCH})
# The package promises the VS Code package; a build without it makes no package.
if(NOT EXISTS ${root}/share/zq1c/${CPACK_ZQ1C_VSIX_NAME})
  message(FATAL_ERROR "The VS Code package is missing: configure with npm on the PATH "
                      "(tools/install-prerequisites.sh) or ZQ1C_VSIX=ON")
endif()
file(GLOB_RECURSE static_libraries ${root}/lib/*.a)
foreach(library ${static_libraries})
  execute_process(COMMAND ${CPACK_ZQ1C_STRIP} --strip-debug --remove-section=.comment ${library}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(doc ${root}/share/doc/zq1c)
file(COPY ${CPACK_ZQ1C_DEBIAN_FILES}/copyright DESTINATION ${doc})
file(COPY ${CPACK_ZQ1C_DEBIAN_FILES}/changelog.Debian DESTINATION ${doc})
execute_process(COMMAND gzip -9nf ${doc}/changelog.Debian COMMAND_ERROR_IS_FATAL ANY)
file(COPY ${CPACK_ZQ1C_DEBIAN_FILES}/zq1c DESTINATION ${root}/share/lintian/overrides)
