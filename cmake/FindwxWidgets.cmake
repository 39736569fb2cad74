# Wraps CMake's own FindwxWidgets, which runs wx-config a dozen times on every
# call: each set of components is looked up once per build folder and its
# results are kept in the cache, so the many folders that use wxWidgets
# configure in a moment.
set(_lumi_wx_components ${wxWidgets_FIND_COMPONENTS})
list(SORT _lumi_wx_components)
string(REPLACE ";" "_" _lumi_wx_key "LUMI_WX_${_lumi_wx_components}")
set(_lumi_wx_results FOUND INCLUDE_DIRS LIBRARIES LIBRARY_DIRS DEFINITIONS
  DEFINITIONS_DEBUG CXX_FLAGS USE_FILE VERSION_STRING VERSION_MAJOR VERSION_MINOR
  VERSION_PATCH)

if(NOT DEFINED ${_lumi_wx_key}_FOUND)
  include(${CMAKE_ROOT}/Modules/FindwxWidgets.cmake)
  if(wxWidgets_FOUND)
    foreach(_lumi_wx_result ${_lumi_wx_results})
      set(${_lumi_wx_key}_${_lumi_wx_result} "${wxWidgets_${_lumi_wx_result}}"
        CACHE INTERNAL "wxWidgets lookup for ${_lumi_wx_components}")
    endforeach()
  endif()
else()
  foreach(_lumi_wx_result ${_lumi_wx_results})
    set(wxWidgets_${_lumi_wx_result} "${${_lumi_wx_key}_${_lumi_wx_result}}")
  endforeach()
endif()
