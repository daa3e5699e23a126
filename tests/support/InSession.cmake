# A test program run in a desktop session of its own (in-session, beside this file), as the CTest
# entry InSession.SESSION.NAME:
#   vendrako_session_test(NAME x11|openbox|x11-monitors|wayland|kwin|mutter PROGRAM [ARGUMENTS...])
# wayland is weston's session. The entry is judged by its exit status alone: 77, a skip, only
# where the compositor or the window manager ended before the program told of a failed test. Its
# timeout holds for the longest entry, the monitors' three quarters of a minute, on a loaded
# machine of two cores, so that an entry that hangs ends.
function(vendrako_session_test name session)
  if(NOT session MATCHES "^(x11|openbox|x11-monitors|wayland|kwin|mutter)$")
    message(FATAL_ERROR "vendrako_session_test(${name}): no session \"${session}\"; "
      "x11, openbox, x11-monitors, wayland (weston), kwin or mutter")
  endif()
  add_test(NAME InSession.${session}.${name}
    COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/in-session ${session} ${ARGN})
  set_tests_properties(InSession.${session}.${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endfunction()
