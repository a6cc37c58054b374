# Libraries of the system that the program opens by their shared-object name
# when first used (platform/zip_archive.*, diagram/glyph_picture_files.*), so
# that a start that needs none of them does not load them and the libraries
# they pull in.
# zol_open_when_used(TARGET PACKAGE LIBRARY) gives TARGET the package's
# headers and ZOL_<PACKAGE>_SONAME, the name to open.
function(zol_open_when_used target package library)
  find_package(PkgConfig REQUIRED)
  string(TOUPPER ${package} name)
  pkg_check_modules(ZOL_${name} REQUIRED ${package})
  find_library(ZOL_${name}_FILE NAMES ${library} HINTS ${ZOL_${name}_LIBRARY_DIRS} REQUIRED)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${ZOL_${name}_FILE} OUTPUT_VARIABLE headers)
  if(NOT headers MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "No shared-object name found in ${ZOL_${name}_FILE}")
  endif()
  target_compile_definitions(${target} PRIVATE ZOL_${name}_SONAME="${CMAKE_MATCH_1}")
  target_include_directories(${target} PRIVATE ${ZOL_${name}_INCLUDE_DIRS})
  target_link_libraries(${target} PUBLIC ${CMAKE_DL_LIBS})
endfunction()
