# Writes the dynamic list of zol: every name in the dynamic symbol table of
# the windowed module.  Linked with it, zol exports only the symbols the
# module takes from it (those it leaves undefined) or shares with it (the
# weak and unique ones both define), so that the program still holds one
# copy of each global, and the loader has a short table to search at every
# start.  Run as cmake -DNM=... -DMODULE=... -DOUTPUT=... -P this file.
execute_process(COMMAND ${NM} -D -P ${MODULE} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${MODULE}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${table}")
set(list "{\n")
foreach(line ${lines})
  # "name[@version] type [value size]"
  if(line MATCHES "^([A-Za-z0-9_.$]+)[@ ]")
    string(APPEND list "  ${CMAKE_MATCH_1};\n")
  endif()
endforeach()
string(APPEND list "};\n")
# Replaced only when the names change: zol links with the list, and a module
# rebuilt with the same names must not relink it.
file(WRITE ${OUTPUT}.new "${list}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
