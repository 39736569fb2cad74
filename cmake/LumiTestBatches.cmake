# Read by ctest, not by CMake: adds a test program's GoogleTest cases, which
# gtest_discover_tests listed in a file of add_test calls, one per case.
# Each case started alone pays a process start, the toolkit's start and, for
# GUI programs, an X connection, which is most of the time of a short case.
# With LUMI_TEST_BATCHES set in the environment (scripts/test.sh sets it),
# the cases run in batches instead: "<program>/<n>" runs a few cases, in the
# order gtest listed them, in one process; its output names every failed case
# ("[  FAILED  ] Suite.Case"), and scripts/test_reruns.sh runs those once
# more one by one, without LUMI_TEST_BATCHES.

# lumi_add_test_cases(<program> <file of cases> <cases per batch>)
# Sets <program>_TESTS to the names of the tests it added.
macro(lumi_add_test_cases program cases batch_size)
  if(NOT EXISTS "${cases}")
    add_test(${program}_NOT_BUILT ${program}_NOT_BUILT)
  elseif(DEFINED ENV{LUMI_TEST_BATCHES} AND ${batch_size} GREATER 1)
    lumi_add_test_batches(${program} "${cases}" ${batch_size})
  else()
    include("${cases}")
  endif()
endmacro()

# Called for gtest's add_test and set_tests_properties while its file is read
# into lumi_add_test_batches: every case has the same command and properties
# but for its filter.
# The case's own name is the filter's: gtest_discover_tests adds the
# parameter's value to a parameterized case's test name.
function(lumi_take_case name)
  list(FILTER ARGN EXCLUDE REGEX "^--gtest_also_run_disabled_tests$")
  list(POP_BACK ARGN filter)
  string(REGEX REPLACE "^--gtest_filter=" "" case "${filter}")
  set(case_names ${case_names} "${case}" PARENT_SCOPE)
  set(case_command "${ARGN}" PARENT_SCOPE)
endfunction()
function(lumi_take_properties name)
  set(case_properties "${ARGN}" PARENT_SCOPE)
endfunction()

function(lumi_add_test_batches program cases batch_size)
  file(READ "${cases}" text)
  string(REPLACE "\nadd_test(" "\nlumi_take_case(" text "\n${text}")
  string(REPLACE "\nset_tests_properties(" "\nlumi_take_properties(" text "${text}")
  set(case_names)
  set(case_command)
  set(case_properties)
  cmake_language(EVAL CODE "${text}")
  # A skipped case must not mark the whole batch as skipped.
  list(POP_FRONT case_properties)  # PROPERTIES
  set(properties)
  set(timeout 1500)
  while(case_properties)
    list(POP_FRONT case_properties key value)
    if(key STREQUAL "TIMEOUT")
      set(timeout ${value})
    elseif(NOT key STREQUAL "SKIP_REGULAR_EXPRESSION")
      list(APPEND properties ${key} "${value}")
    endif()
  endwhile()
  # As few batches as <batch_size> allows, of nearly equal counts: 13 cases
  # run as 7 and 6 rather than 12 and 1, so that two cores share them.
  list(LENGTH case_names total)
  math(EXPR batch_count "(${total} + ${batch_size} - 1) / ${batch_size}")
  set(batches)
  set(number 0)
  while(case_names)
    list(LENGTH case_names left)
    math(EXPR count "(${left} + ${batch_count} - ${number} - 1) / (${batch_count} - ${number})")
    math(EXPR number "${number} + 1")
    list(SUBLIST case_names 0 ${count} members)
    list(LENGTH members count)
    foreach(member IN LISTS members)
      list(POP_FRONT case_names)
    endforeach()
    list(JOIN members ":" filter)
    set(batch "${program}/${number}")
    add_test("${batch}" ${case_command} "--gtest_filter=${filter}")
    # A batch has the time of all its cases, but at most ten minutes more than
    # one: a case that hangs holds its batch until the timeout, and a batch of
    # twenty would hold a CI run for forty minutes.
    math(EXPR batch_timeout "${timeout} * ${count}")
    math(EXPR longest "${timeout} + 600")
    if(batch_timeout GREATER longest)
      set(batch_timeout ${longest})
    endif()
    set_tests_properties("${batch}" PROPERTIES ${properties} TIMEOUT ${batch_timeout})
    list(APPEND batches "${batch}")
  endwhile()
  set(${program}_TESTS ${batches} PARENT_SCOPE)
endfunction()
