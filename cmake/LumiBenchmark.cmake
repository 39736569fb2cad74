# lumi_add_benchmark(<name> SOURCES ... DEPENDS ...): one Google Benchmark
# program per library; not run by the tests.
function(lumi_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN")
  target_compile_options(${name} PRIVATE ${LUMI_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark benchmark::benchmark_main)
  lumi_use_precompiled_headers(${name} PROGRAM)
endfunction()
