/* mixedcase.so: a general library that lists its routines in mixed case.
 * TwiceX(x) = 2x as a function and HalfX(x : h) = x/2 as a list procedure;
 * equations call them in any letter case. */
#include <string.h>

#include "zol_external.h"

ZOL_EXPORT ZolNameList DLFNames;
ZOL_EXPORT ZolNameList DLPNames;
ZOL_EXPORT ZolFunction TwiceX;
ZOL_EXPORT ZolListProcedure HalfX;

void DLFNames(char* names) { strcpy(names, "TwiceX"); }
void DLPNames(char* names) { strcpy(names, "HalfX"); }

long double TwiceX(char* s, int32_t mode, ParamRec* inputs) {
  (void)s;
  if (mode == ZOL_MODE_TEMPLATE || inputs == NULL) return 0;
  return 2.0L * inputs->value;
}

void HalfX(char* s, int32_t mode, ParamRec* inputs, ParamRec* outputs) {
  (void)s;
  if (mode == ZOL_MODE_TEMPLATE || inputs == NULL || outputs == NULL) return;
  outputs->value = inputs->value / 2;
}
