# Where `cmake --install` puts things (GNU install folders under the prefix):
#   lib/debt/          the program folder: debt, sweepel, help/, Debts4SampleData.dat;
#                      debt finds all of these beside its own executable
#   bin/debt           a relative link to lib/debt/debt (the program resolves the link, so it
#                      still finds its program folder)
#   bin/debtplan       the command-line companion, which needs no program folder
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man1   (see dist/)
include(GNUInstallDirs)
set(DEBT_INSTALL_PROGRAMDIR lib/debt)

# Installs a program of the project into the program folder.
function(debt_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${DEBT_INSTALL_PROGRAMDIR})
endfunction()

# Installs bin/<name> as a relative symbolic link to <name> in the program folder.
function(debt_install_program_link name)
  set(_link ${CMAKE_BINARY_DIR}/install-links/${name})
  cmake_path(RELATIVE_PATH DEBT_INSTALL_PROGRAMDIR BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
             OUTPUT_VARIABLE _target)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
  file(CREATE_LINK ${_target}/${name} ${_link} SYMBOLIC)
  install(FILES ${_link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
