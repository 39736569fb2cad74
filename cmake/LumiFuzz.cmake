# lumi_add_fuzz_target(<target> SOURCES ... DEPENDS ... [GUI])
# One source defines LLVMFuzzerTestOneInput for a reader of outside bytes. It
# becomes, with LUMI_BUILD_FUZZERS (clang), the libFuzzer program
# bin/<target>_fuzz, and, with the tests (any compiler), bin/<target>_replay:
# the test "fuzz.<target>" (label "fuzz") that feeds every file of
# fuzz/corpus/<target>/ through the same function, so a fault found once
# stays fixed. The sanitizer pass of scripts/test.sh runs those tests. GUI
# readers (they need a display) replay on an X server of their own
# (tests/support/on_display.sh) with the label "gui" and
# the toolkit's own one-time allocations in lsan_gui.supp.
function(lumi_add_fuzz_target target)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPENDS" ${ARGN})
  set(corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${target})
  if(NOT IS_DIRECTORY ${corpus})
    message(FATAL_ERROR "Fuzz target ${target} has no seed corpus in ${corpus}")
  endif()
  set(programs)
  if(LUMI_BUILD_FUZZERS)
    add_executable(${target}_fuzz ${ARG_SOURCES})
    target_link_options(${target}_fuzz PRIVATE -fsanitize=fuzzer)
    list(APPEND programs ${target}_fuzz)
  endif()
  if(LUMI_BUILD_TESTS)
    add_executable(${target}_replay ${ARG_SOURCES})
    target_link_libraries(${target}_replay PRIVATE lumi_fuzz_replay)
    add_dependencies(fuzz_replays ${target}_replay)
    list(APPEND programs ${target}_replay)
    add_test(NAME fuzz.${target} COMMAND ${target}_replay -timeout=60 ${corpus})
    set(labels fuzz)
    set(suppressions lsan.supp)
    if(ARG_GUI)
      set_target_properties(${target}_replay PROPERTIES CROSSCOMPILING_EMULATOR
        ${CMAKE_SOURCE_DIR}/tests/support/on_display.sh)
      list(APPEND labels gui)
      set(suppressions lsan_gui.supp)
    endif()
    set_tests_properties(fuzz.${target} PROPERTIES
      LABELS "${labels}"
      TIMEOUT 300
      ENVIRONMENT "LSAN_OPTIONS=${LUMI_LSAN_OPTIONS}:suppressions=${CMAKE_SOURCE_DIR}/scripts/${suppressions}")
  endif()
  foreach(program ${programs})
    set_target_properties(${program} PROPERTIES BUILD_RPATH "$ORIGIN")
    target_compile_options(${program} PRIVATE ${LUMI_WARNINGS})
    target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/fuzz)
    target_link_libraries(${program} PRIVATE ${ARG_DEPENDS})
    lumi_use_precompiled_headers(${program} PROGRAM)
  endforeach()
endfunction()
