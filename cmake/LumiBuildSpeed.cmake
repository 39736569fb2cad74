# Unity builds and shared precompiled headers. The headers nearly every file
# includes (the standard library, wxWidgets' common headers, GoogleTest) are
# compiled once per build into a few donor targets, one per set of compile
# flags, and every library, test and program reuses the one that matches its
# flags: shared libraries are position-independent and programs are not, wx
# folders define _FILE_OFFSET_BITS and __WXGTK__, tests define
# GTEST_HAS_PTHREAD. gcc refuses a precompiled header made under other macros
# (-Winvalid-pch, which CMake adds, says so in the build log) and then reads
# the headers as text.
# Our own headers stay out: peru's sources define peru_EXPORTS, which peru's
# export header tests, so a shared header holding them would be refused there.

option(LUMI_UNITY_BUILD "Compile each target's sources in batches of 16" ON)
option(LUMI_PRECOMPILED_HEADERS "Share precompiled headers between targets" ON)

if(LUMI_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  # Two batches of 8 compiled as one took 9-24% less time than apart (med,
  # graphics_components, peru_gui_win32_tests): the files of a folder include
  # much the same headers of ours, which a batch parses once.
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

set(LUMI_PCH_STD_HEADERS
  <algorithm> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <fstream> <functional> <map> <memory> <mutex> <set> <sstream> <string>
  <thread> <utility> <vector>)
set(LUMI_PCH_WX_HEADERS
  <wx/bitmap.h> <wx/dc.h> <wx/dcmemory.h> <wx/filename.h> <wx/image.h> <wx/log.h>
  <wx/string.h> <wx/xml/xml.h>)
set(LUMI_PCH_C_HEADERS <stddef.h> <stdint.h> <stdio.h> <stdlib.h> <string.h>)
set(LUMI_PCH_TEST_HEADERS <gtest/gtest.h>)
# The window classes that GUI tests drive, for the tests of wx folders only:
# their headers are most of what such a test still parses on its own.
set(LUMI_PCH_TEST_WX_HEADERS
  <wx/app.h> <wx/button.h> <wx/dcclient.h> <wx/dialog.h> <wx/event.h> <wx/frame.h>
  <wx/msgdlg.h> <wx/panel.h> <wx/sizer.h> <wx/timer.h> <wx/uiaction.h> <wx/window.h>)

# Test programs are compiled with -Og where the build optimises: the code they
# test is in the libraries, built as configured, while their own code (mostly
# GoogleTest's templates) compiles 40% faster than at -O2 (-O1:
# 34%, -O0: 50% but slow loops) and still runs optimised. Debug builds (the
# sanitizer pass) keep their -O0.
set(LUMI_TEST_OPTIMIZATION "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og>")

# lumi_compile_alone(<source> ...)
# Keeps sources of the current folder out of the unity batches: a file that
# defines, in an anonymous namespace or as static, a name that another file of
# the same target defines too would clash with it inside one batch. A file
# compiled alone costs about a second more than one in a batch (its own
# precompiled header and GoogleTest's setup): test files rather put their
# anonymous namespace inside a namespace named after the file.
function(lumi_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# lumi_use_precompiled_headers(<target> LIBRARY|PROGRAM|TEST)
# Lets <target> reuse the donor that matches its kind and its flags: the wx
# donor where its folder has taken in wx's definitions by then, or where the
# target itself takes them (target_compile_definitions, also further down the
# folder: the choice waits until the folder has been read). A program that gets
# wx's definitions only from a folder's later use file does not link wx, and
# the wx donor's headers would need it: it keeps the plain donor.
function(lumi_use_precompiled_headers target kind)
  if(NOT LUMI_PRECOMPILED_HEADERS)
    return()
  endif()
  string(TOLOWER ${kind} donor)
  get_directory_property(definitions COMPILE_DEFINITIONS)
  if("__WXGTK__" IN_LIST definitions)
    string(APPEND donor _wx)
  endif()
  # A deferred call reads its arguments' variables when it runs: pass values.
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL lumi_choose_precompiled_headers [[${target}]] [[${donor}]])")
endfunction()

function(lumi_choose_precompiled_headers target donor)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(definitions AND "__WXGTK__" IN_LIST definitions AND NOT donor MATCHES "_wx$")
    string(APPEND donor _wx)
  endif()
  set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM lumi_pch_${donor})
endfunction()
