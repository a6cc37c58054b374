# Included by the table generators (tools/NAME_tables.cmake).
# A decimal as a long double literal ("2" becomes "2.0L"); empty when TEXT is
# no number, so that the caller can name the file and row in its error.
function(decimal_literal text out_var)
  if(NOT text MATCHES "^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$")
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  if(NOT text MATCHES "[.eE]")
    string(APPEND text ".0")
  endif()
  set(${out_var} "${text}L" PARENT_SCOPE)
endfunction()

# decimal_literal, failing (through the generator's fail) on no number:
# "WHAT 'TEXT' is not a number", naming the file and the row.
function(real_literal file row what text out_var)
  decimal_literal("${text}" literal)
  if(literal STREQUAL "")
    fail(${file} ${row} "${what} '${text}' is not a number")
  endif()
  set(${out_var} "${literal}" PARENT_SCOPE)
endfunction()
