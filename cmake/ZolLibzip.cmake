# libzip packs and unpacks compressed documents (platform/zip_archive.*).  It
# is opened by its shared-object name when first used, so that a start that
# opens no compressed document does not load it and the libraries it needs.
function(zol_open_libzip_when_used target)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LIBZIP REQUIRED libzip)
  find_library(ZOL_LIBZIP_FILE NAMES zip HINTS ${LIBZIP_LIBRARY_DIRS} REQUIRED)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${ZOL_LIBZIP_FILE} OUTPUT_VARIABLE headers)
  if(NOT headers MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "No shared-object name found in ${ZOL_LIBZIP_FILE}")
  endif()
  target_compile_definitions(${target} PRIVATE ZOL_LIBZIP_SONAME="${CMAKE_MATCH_1}")
  target_include_directories(${target} PRIVATE ${LIBZIP_INCLUDE_DIRS})
  target_link_libraries(${target} PUBLIC ${CMAKE_DL_LIBS})
endfunction()
