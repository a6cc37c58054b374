/*
 * zol_external.h: the interface between ZOL and the routines of a user's
 * shared library.  A library offers external functions, list procedures and
 * array procedures that equations call by name:
 *
 *     y = POLYVAL(x, 1, 2, 3)                      a function
 *     CALL RECT2POLAR('deg', x, y : r, theta)      a list or array procedure
 *
 * Declare each routine against the types below, so that the compiler checks
 * its signature:
 *
 *     #include "zol_external.h"
 *     ZOL_EXPORT ZolFunction POLYVAL;
 *     long double POLYVAL(char *s, int32_t mode, ParamRec *inputs) { ... }
 *
 * Library files
 * -------------
 * A library is an x86-64 ELF shared object, whatever its extension.  ZOL
 * loads it only from its user library folders (USERLIB beside the program,
 * USERLIB of the data folder, the additional user library folder of the
 * preferences, their sub-folders and the folders their symbolic links lead
 * to).  The extension, in any letter case, gives the kind:
 *
 *     NAME.dlf          one function named NAME (upper case, at most 30
 *                       characters), exported as the symbol NAME
 *     NAME.dlp          one list procedure, named and exported the same way
 *     NAME.fdl          one array procedure, named and exported the same way
 *     NAME.dll, NAME.so a general library: it exports DLFNames, DLPNames and
 *                       FDLNames (each a ZolNameList, each optional), which
 *                       write comma-separated routine names into the buffer
 *                       given (ZOL_NAME_LIST_SIZE bytes, NUL-terminated);
 *                       every routine is exported under the name listed
 *
 * A CMake example for a function library:
 *
 *     add_library(polyval MODULE polyval.c)
 *     set_target_properties(polyval PROPERTIES PREFIX "" OUTPUT_NAME POLYVAL
 *                           SUFFIX ".dlf" C_VISIBILITY_PRESET hidden)
 *
 * A library's own dependencies are found through its run path: link with
 * -Wl,-rpath,'$ORIGIN' and keep them beside it.  A library with a symbol that
 * does not resolve is refused when it loads.  A Windows library (a file that
 * begins with "MZ") is not loaded.
 *
 * A gfortran array procedure is written with bind(C, name="NAME"), the
 * length passed by value and C types (c_char, c_int32_t, c_double) for the
 * rest.
 *
 * Texts
 * -----
 * s is a buffer of ZOL_TEXT_SIZE bytes: at most 255 characters and a NUL.
 * Text is 8-bit code page 1252; ASCII is safe.  On entry s holds the string
 * argument of the call.  A function called without one gets an empty text; a
 * procedure called without one gets a single blank (" ").
 *
 * Calls
 * -----
 * mode is ZOL_MODE_CALCULATE for a calculation.  ZOL_MODE_TEMPLATE (-1) asks
 * for the call template instead: write into s how the routine is called, for
 * example "y = POLYVAL(x, c0, c1, c2, ...)", and compute nothing.  An array
 * procedure receives the mode in *status: 0 for a calculation, -1 for the
 * template.
 *
 * A function receives its numeric arguments as a list of ParamRec nodes
 * (inputs is NULL when there are none) and returns its value as long double.
 * A list procedure receives one list of inputs and one of outputs, one node
 * per output; write the outputs into the nodes' values.  An array procedure
 * receives the counts *nIn and *nOut, arrays that hold at least
 * ZOL_MIN_ARRAY_LENGTH values each and never fewer than the counts, and in
 * length the number of characters in s.  Outputs are preset to
 * ZOL_OUTPUT_PRESET (-999) before every call.
 *
 * ZOL passes the arguments the call gives; the interface declares no counts,
 * so a routine checks its own and reports a wrong count as a failure.
 *
 * Failures
 * --------
 * A function or list procedure reports a failure by leaving in s a text that
 * differs from the argument it was given: the text becomes the error message.
 * An array procedure sets *status non-zero; the text it leaves in s, if it
 * changed s, is the message, otherwise ZOL reports the status number.
 * A NaN result or output is a failure too.  A C++ exception that leaves a
 * routine is caught and reported as a failure.  The floating-point
 * environment (rounding mode, exception masks and flags) is saved before
 * every call and restored after it.
 *
 * Rules for library writers
 * -------------------------
 * - The working folder is not changed for a call.  To find files beside the
 *   library, call dladdr on one of the library's own functions and take the
 *   folder of dli_fname.
 * - A routine writes nothing to standard output, never calls exit, and is
 *   called from one thread, one call at a time.
 * - A crash inside a routine (invalid memory access, abort, illegal
 *   instruction, stack overflow) ends ZOL, after a message on standard error
 *   that names the library and the routine.  The windowed program then loses
 *   the changes made since its last auto-save.
 */
#ifndef ZOL_EXTERNAL_H
#define ZOL_EXTERNAL_H

#include <stdint.h>

#ifdef __cplusplus
#define ZOL_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define ZOL_EXPORT __attribute__((visibility("default")))
#endif

enum {
  ZOL_TEXT_SIZE = 256,       /* s: at most 255 characters and a NUL */
  ZOL_NAME_LIST_SIZE = 5001, /* the buffer given to DLFNames, DLPNames, FDLNames */
  ZOL_MIN_ARRAY_LENGTH = 20, /* array interface: inputs and outputs hold at least 20 values */
  ZOL_MODE_CALCULATE = 1,
  ZOL_MODE_TEMPLATE = -1
};

/* The value of every output before the call. */
#define ZOL_OUTPUT_PRESET (-999.0)

/* One numeric argument; next is NULL at the end of the list. */
typedef struct ParamRec {
  double value;
  struct ParamRec* next;
} ParamRec;

typedef long double ZolFunction(char* s, int32_t mode, ParamRec* inputs);
typedef void ZolListProcedure(char* s, int32_t mode, ParamRec* inputs, ParamRec* outputs);
typedef void ZolArrayProcedure(char* s, int32_t length, int32_t* status, int32_t* nIn,
                               double* inputs, int32_t* nOut, double* outputs);
typedef void ZolNameList(char* names);

#endif /* ZOL_EXTERNAL_H */
