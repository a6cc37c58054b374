/* NEEDSGONE.dlf: a function library that links against libzolgone.so, so
 * that a copy without its dependency does not load. */
#include "zol_external.h"

ZOL_EXPORT double ZolGoneValue(void);
ZOL_EXPORT ZolFunction NEEDSGONE;

long double NEEDSGONE(char* s, int32_t mode, ParamRec* inputs) {
  (void)s;
  (void)mode;
  (void)inputs;
  return ZolGoneValue();
}
