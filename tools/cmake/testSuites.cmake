# Writes the CTest tests of one GoogleTest program: one test per suite, the
# program run with a filter for it. A process start under the sanitizers costs
# a quarter of a second of CPU, and the programs that draw start an X server and
# a GL context in each, so a process for every test was a fifth of the suite's
# time. Run after the program is linked, with
#   EXE (the program), OUT (the file to write), WORKDIR, COST (per test),
#   TIMEOUT (seconds: a run has that per test, and 300 at least) and ENV (an
#   environment entry, or empty).
execute_process(COMMAND "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${status}):\n${errors}")
endif()

# Only the suite names and the number of tests in each are needed; characters
# of the printed parameters that CMake lists treat specially go.
string(REGEX REPLACE "[][;]" "_" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(suite AND line MATCHES "^  [A-Za-z0-9_/]")
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()

# A suite of more than 8 tests is run in shards of about 8 (GoogleTest's own
# sharding), so that a long table of stages is not left running alone at the end.
set(script "")
foreach(suite IN LISTS suites)
  math(EXPR shards "(${count_${suite}} + 7) / 8")
  math(EXPR cost "${COST} * ${count_${suite}} / ${shards}")
  math(EXPR timeout "${TIMEOUT} * ${count_${suite}} / ${shards}")
  if(timeout LESS 300)
    set(timeout 300)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    set(name "${suite}")
    set(env "${ENV}")
    if(shards GREATER 1)
      math(EXPR number "${shard} + 1")
      set(name "${suite} ${number}/${shards}")
      list(APPEND env "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${shard}")
    endif()
    string(APPEND script "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] "
      "COST ${cost} TIMEOUT ${timeout} SKIP_RETURN_CODE 77")
    if(env)
      string(APPEND script " ENVIRONMENT [==[${env}]==]")
    endif()
    string(APPEND script ")\n")
  endforeach()
endforeach()
file(WRITE "${OUT}" "${script}")
