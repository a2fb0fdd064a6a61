# Every test that may start the program gets a HOME of its own, made empty at
# configure time under the build tree, and no HOSHIKAZE_HISTORY from the
# caller: no test reads or writes the user's own history or ~/.editrc.

# hoshikaze_isolate_home(): gives each test added so far in the calling
# directory the HOME build/test-homes/<test name>.
function(hoshikaze_isolate_home)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    hoshikaze_test_home_environment(${test} environment)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${environment}")
  endforeach()
endfunction()

# hoshikaze_test_home_environment(NAME VAR): sets VAR to the
# ENVIRONMENT_MODIFICATION list that gives the tests called NAME their HOME.
function(hoshikaze_test_home_environment name var)
  set(home ${CMAKE_BINARY_DIR}/test-homes/${name})
  file(REMOVE_RECURSE ${home})
  file(MAKE_DIRECTORY ${home})
  set(${var} "HOME=set:${home};HOSHIKAZE_HISTORY=unset:" PARENT_SCOPE)
endfunction()
