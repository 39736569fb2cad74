# Helpers that every folder uses: one shared library per folder, one test
# program per library.
include(GenerateExportHeader)

set(LUMI_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# lumi_add_library(<name> SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...] [MODULE] [NO_UNITY])
# Makes lib<name>.so in the program folder with C++17, our warnings, the
# include root src/, RPATH $ORIGIN, hidden visibility, <name>_export.h and the
# shared precompiled headers. NO_UNITY compiles the sources one by one, for a
# library whose files define the same names in anonymous namespaces.
function(lumi_add_library name)
  cmake_parse_arguments(ARG "MODULE;NO_UNITY" "OUTPUT_NAME" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  if(ARG_MODULE)
    add_library(${name} MODULE ${ARG_SOURCES})
  else()
    add_library(${name} SHARED ${ARG_SOURCES})
  endif()
  if(ARG_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN OFF
    BUILD_RPATH "$ORIGIN"
    INSTALL_RPATH "$ORIGIN")
  target_compile_options(${name} PRIVATE ${LUMI_WARNINGS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/exports)
  generate_export_header(${name} EXPORT_FILE_NAME ${CMAKE_BINARY_DIR}/exports/${name}_export.h)
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
  if(ARG_PRIVATE_DEPENDS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPENDS})
  endif()
  if(ARG_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  endif()
  lumi_use_precompiled_headers(${name} LIBRARY)
endfunction()

# LeakSanitizer's options for every test of the sanitizer pass, put before its suppressions.
# gcc 12's runtime takes a dynamic TLS block that starts 16 bytes past a page for one of
# glibc 2.19 and reads the allocator's header before it as the block's address and size; the
# leak check at exit then scans that range and its tracer dies ("Tracer caught signal 11",
# tests/sanitizer/). Without the interception nothing is missed: glibc's loader allocates
# those blocks, and the leak check counts the loader's allocations as reachable and scans them.
set(LUMI_LSAN_OPTIONS "intercept_tls_get_addr=0")

# lumi_add_tests(<name> LABEL <label> SOURCES ... DEPENDS ... [TIMEOUT s] [GUI] [NO_UNITY]
#                [WRAPPERS program ...] [ALONE] [PRIVATE_MOUNTS])
# WRAPPERS (with GUI): programs that run the test program inside its X server.
# PRIVATE_MOUNTS: the program mounts file systems; it runs in a mount
# namespace of its own, so that tests beside it do not see its mounts.
# One GoogleTest program per library, every test labelled after its library.
# Every test case is a ctest test of its own. With LUMI_TEST_BATCHES set in
# the environment (scripts/test.sh) ctest runs the cases in batches instead,
# one process for a few cases (cmake/LumiTestBatches.cmake); ALONE keeps one
# process per case there too, for a program whose cases disturb each other.
function(lumi_add_tests name)
  cmake_parse_arguments(ARG "GUI;NO_UNITY;ALONE;PRIVATE_MOUNTS" "LABEL;TIMEOUT"
    "SOURCES;DEPENDS;WRAPPERS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN")
  target_compile_options(${name} PRIVATE ${LUMI_WARNINGS} ${LUMI_TEST_OPTIMIZATION})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(ARG_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  endif()
  lumi_use_precompiled_headers(${name} TEST)
  set(labels ${ARG_LABEL})
  set(emulator)
  if(ARG_PRIVATE_MOUNTS)
    list(APPEND emulator ${CMAKE_SOURCE_DIR}/tests/support/private_mounts.sh)
  endif()
  if(ARG_GUI)
    list(APPEND labels gui)
    # Each run (listing included) gets an X server of its own: a free one of
    # the test script's pool, else a private xvfb-run.
    list(APPEND emulator ${CMAKE_SOURCE_DIR}/tests/support/on_display.sh ${ARG_WRAPPERS})
  endif()
  if(emulator)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
  endif()
  # Leaks inside outside libraries are listed, with their reasons, in lsan.supp.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "LSAN_OPTIONS=${LUMI_LSAN_OPTIONS}:suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp"
    DISCOVERY_TIMEOUT 60)
  # gtest's script that adds the discovered cases is read through ours, which
  # adds them one by one or in batches.
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(POP_BACK includes discovered)
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${includes})
  string(REGEX REPLACE "_include[.]cmake$" "_tests.cmake" cases ${discovered})
  set(batch_size ${LUMI_TEST_BATCH_SIZE})
  if(ARG_ALONE)
    set(batch_size 1)
  endif()
  # The discovered tests' properties are passed on flattened, so a list of
  # labels would swallow the properties after it: the labels are set by a
  # script that ctest reads after the discovered tests.
  set(test_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
  file(WRITE ${test_script}
    "include(\"${LUMI_TEST_BATCHES_SCRIPT}\")\n"
    "lumi_add_test_cases(${name} \"${cases}\" ${batch_size})\n"
    "foreach(test IN LISTS ${name}_TESTS)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\")\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${test_script})
endfunction()

# Cases per batch: a batch saves a process, toolkit and X start per case, and
# stays short enough for ctest to spread the batches over the cores.
set(LUMI_TEST_BATCH_SIZE 12 CACHE STRING "Test cases per process when ctest runs them in batches")
set(LUMI_TEST_BATCHES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/LumiTestBatches.cmake)
