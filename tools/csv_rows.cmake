# Included by the table generators (tools/NAME_tables.cmake), which define
# fail(file row text) before they call it.
# The data rows of a CSV file as a list of lines, after checking its header.
# No field of these files may hold a semicolon (a CMake list separator) or a
# quote.
function(read_csv_rows file expected_header out_var)
  file(READ ${DATA_DIR}/${file} text)
  string(REPLACE "\r" "" text "${text}")
  if(text MATCHES "[;\"]")
    fail(${file} "?" "semicolons and quotes are not allowed")
  endif()
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(POP_FRONT lines header)
  if(NOT header STREQUAL expected_header)
    fail(${file} 0 "the header is '${header}', expected '${expected_header}'")
  endif()
  set(${out_var} ${lines} PARENT_SCOPE)
endfunction()
