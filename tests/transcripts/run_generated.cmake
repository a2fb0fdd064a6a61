# Runs one transcript whose input is too large to keep in the repository.
# Writes PREFIX, COUNT copies of FILL and SUFFIX to INPUT, runs CHECK (the
# transcript driver, through EMULATOR when cross-compiling, with the flags
# THROUGH) on it against EXPECTED, and removes the input again, whatever the outcome.
# Usage: cmake -DCHECK=... -DPROGRAM=... -DINPUT=... -DEXPECTED=... -DACTUAL=...
#              -DPREFIX=... -DFILL=... -DCOUNT=... -DSUFFIX=... [-DEMULATOR=...] [-DTHROUGH=...] -P run_generated.cmake
string(REPEAT "${FILL}" ${COUNT} filler)
file(WRITE "${INPUT}" "${PREFIX}${filler}${SUFFIX}")
set(filler "")
execute_process(
  COMMAND ${EMULATOR} "${CHECK}" "${PROGRAM}" "${INPUT}" "${EXPECTED}" "${ACTUAL}" ${THROUGH}
  RESULT_VARIABLE result)
file(REMOVE "${INPUT}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "transcript differs (${result})")
endif()
