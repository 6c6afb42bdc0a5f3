# Run by cpack once the files are staged, to make them what Debian's own packaging would ship.
file(GLOB_RECURSE Programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/zorbalit")
file(GLOB_RECURSE Licences "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/zorbalit/LICENSE")
if(NOT Programs OR NOT Licences)
  message(FATAL_ERROR "No bin/zorbalit or share/doc/zorbalit/LICENSE staged in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
# Stripped also of the compiler's .comment and .note sections, which plain strip keeps.
foreach(Program IN LISTS Programs)
  execute_process(COMMAND "${CPACK_ZORBALIT_STRIP}" --remove-section=.comment --remove-section=.note "${Program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# On Debian the licence is the copyright file, which points to the GPL's text in /usr/share/common-licenses;
# a second copy beside it is one the policy asks not to ship.
file(REMOVE ${Licences})
