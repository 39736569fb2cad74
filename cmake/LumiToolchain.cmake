# Compiler cache, linker and debug information for every target. Each tool is
# taken when it is installed and quietly left out when it is not.
include(CheckLinkerFlag)

option(LUMI_LEAN_DEBUG_INFO "Line tables only (-g1): sanitizer and crash reports keep file and line" OFF)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Precompiled headers are only cached when ccache may trust their time
  # stamps and the macros they were made with. Depend mode takes the headers
  # from the compiler's own dependency file instead of running the
  # preprocessor on a miss, which would undo the precompiled headers.
  # Every compile hashes its precompiled header (70-170 MB); the inode cache
  # keeps each file's hash by inode and time stamp, so a build hashes each
  # header once instead of per file: 0.15-0.25 s less of each compile, hit
  # or miss.
  set(launcher ${CMAKE_COMMAND} -E env
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# mold, else lld, else the compiler's default linker.
foreach(linker mold lld)
  check_linker_flag(CXX "-fuse-ld=${linker}" LUMI_LINKER_${linker})
  if(LUMI_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    message(STATUS "Linking with ${linker}")
    break()
  endif()
endforeach()

# Every file is compiled with -pthread, so that the shared precompiled headers
# see the same _REENTRANT everywhere.
add_compile_options(-pthread)
add_link_options(-pthread)

if(LUMI_LEAN_DEBUG_INFO)
  foreach(lang C CXX)
    foreach(config DEBUG RELWITHDEBINFO)
      string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2"
        CMAKE_${lang}_FLAGS_${config} "${CMAKE_${lang}_FLAGS_${config}}")
    endforeach()
  endforeach()
endif()

# The pixel loops are written for gcc's vectoriser: -O2's very cheap cost
# model skips loops of unknown length. clang has no such option (its cost
# model already takes them). Source files list "${LUMI_VECTORISE_LOOPS}" in
# their COMPILE_OPTIONS.
set(LUMI_VECTORISE_LOOPS "$<$<CXX_COMPILER_ID:GNU>:-fvect-cost-model=dynamic>")

# Plug-in modules refuse undefined symbols at link time, except in the clang
# fuzz build: clang links the sanitizer runtime into the program only, so a
# module's sanitizer symbols are found in the program when it is loaded.
if(LUMI_BUILD_FUZZERS)
  set(LUMI_MODULE_NO_UNDEFINED "")
else()
  set(LUMI_MODULE_NO_UNDEFINED "-Wl,--no-undefined")
endif()
