/* CRASHESATLOAD.dlf: a library whose start-up code writes through a null
 * pointer, so that loading it faults before any routine runs. */
#include "zol_external.h"

ZOL_EXPORT ZolFunction CRASHESATLOAD;

/* Not checked by the sanitizers' undefined-behaviour test, which would stop
 * the process before the fault. */
__attribute__((constructor, no_sanitize("undefined"))) static void FaultWhileLoading(void) {
  volatile int* volatile nowhere = 0;
  *nowhere = 1;
}

long double CRASHESATLOAD(char* s, int32_t mode, ParamRec* inputs) {
  (void)s;
  (void)mode;
  (void)inputs;
  return 0;
}
