# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged tree before it is
# packed: the stripped binaries still carry the compiler's .comment and the
# .note section, which Debian's own tooling also removes. The build id
# (.note.gnu.build-id) stays.
file(GLOB binaries "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(binary ${binaries})
  execute_process(COMMAND ${CPACK_STRIP_PROGRAM} --remove-section=.comment --remove-section=.note
                          ${binary}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not strip ${binary}")
  endif()
endforeach()
