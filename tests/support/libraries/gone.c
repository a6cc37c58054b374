/* libzolgone.so: the dependency that a copy of NEEDSGONE.dlf lacks. */
#include "zol_external.h"

ZOL_EXPORT double ZolGoneValue(void);

double ZolGoneValue(void) { return 42.0; }
