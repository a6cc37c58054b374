# The repository's root, also when a project of its own (tests/fuzz) includes
# this file.
get_filename_component(ZOL_ROOT_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# The layers of cmake/layers.txt, lowest first, in ZOL_LAYERS, and the
# layers named directly below each in ZOL_LAYER_BELOW_<name>.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZOL_ROOT_DIR}/cmake/layers.txt)
file(STRINGS ${ZOL_ROOT_DIR}/cmake/layers.txt zol_layer_lines REGEX "^[a-z_]+:")
set(ZOL_LAYERS "")
foreach(line ${zol_layer_lines})
  string(REGEX MATCH "^([a-z_]+):(.*)$" unused "${line}")
  list(APPEND ZOL_LAYERS ${CMAKE_MATCH_1})
  separate_arguments(ZOL_LAYER_BELOW_${CMAKE_MATCH_1} UNIX_COMMAND "${CMAKE_MATCH_2}")
endforeach()

# The subsystem folders whose sources form the GUI-free program (every layer
# library below zol_gui).
set(ZOL_CORE_FOLDERS ${ZOL_LAYERS})
list(REMOVE_ITEM ZOL_CORE_FOLDERS qt)

# zol_collect_sources(CORE_VAR GUI_VAR folder...)
# Collects the .cpp files of the given subsystem folders; files below a folder
# named "qt" go to the GUI list, all others to the core list.
function(zol_collect_sources core_var gui_var)
  set(core "")
  set(gui "")
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ZOL_ROOT_DIR}/${folder}/*.cpp)
    foreach(f ${found})
      if(f MATCHES "/qt/")
        list(APPEND gui ${f})
      else()
        list(APPEND core ${f})
      endif()
    endforeach()
  endforeach()
  set(${core_var} ${core} PARENT_SCOPE)
  set(${gui_var} ${gui} PARENT_SCOPE)
endfunction()

# zol_embed_file(INPUT SYMBOL OUTPUT)
# Writes OUTPUT, a C++ file defining `extern const char SYMBOL[]` (zero
# terminated) and `extern const unsigned long SYMBOL_size` with the bytes of
# INPUT.  Re-run whenever INPUT changes.
function(zol_embed_file input symbol output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DSYMBOL=${symbol} -DOUTPUT=${output}
            -P ${ZOL_ROOT_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${input} ${ZOL_ROOT_DIR}/cmake/EmbedFile.cmake
    COMMENT "Embedding ${input}")
endfunction()

# zol_generated_tables(NAME OUTPUT)
# Writes OUTPUT, C++ coefficient tables, from the CSV and JSON files of data/NAME with
# the script tools/NAME_tables.cmake, so the numbers are typed only once.
# Re-run whenever a file or the script changes.
function(zol_generated_tables name output)
  file(GLOB tables CONFIGURE_DEPENDS ${ZOL_ROOT_DIR}/data/${name}/*.csv
       ${ZOL_ROOT_DIR}/data/${name}/*.json)
  set(script ${ZOL_ROOT_DIR}/tools/${name}_tables.cmake)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${ZOL_ROOT_DIR}/data/${name} -DOUTPUT=${output}
            -P ${script}
    DEPENDS ${tables} ${script} ${ZOL_ROOT_DIR}/tools/csv_rows.cmake
            ${ZOL_ROOT_DIR}/tools/decimal_literal.cmake
    COMMENT "Generating the ${name} tables")
endfunction()
