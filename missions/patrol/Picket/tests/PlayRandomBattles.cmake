# Plays a deliverable's default random battle with `mission-host play` under each of SEEDS (cmake -P):
# every battle must end with every human team reported (exit status 0).
string(REPLACE "|" ";" seeds "${SEEDS}")
foreach(seed IN LISTS seeds)
  set(out ${WORKDIR}/random-${seed}.transcript)
  execute_process(
    COMMAND ${EMULATOR} ${PROGRAM} play ${PLUGIN} --seed ${seed} --out ${out}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PLUGIN} seed ${seed}: exit status ${status}, expected 0 (see ${out})\n${errors}")
  endif()
endforeach()
