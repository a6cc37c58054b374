/* POLYVAL(x, c0, c1, ...): the polynomial sum of ck * x^k, a test library of
 * the function kind, built as POLYVAL.dlf. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zol_external.h"

ZOL_EXPORT ZolFunction POLYVAL;

/* One line per calculation, to the file that ZOL_TEST_LIBRARY_LOG names. */
static void LogCall(const ParamRec* inputs) {
  const char* path = getenv("ZOL_TEST_LIBRARY_LOG");
  FILE* log;
  if (path == NULL || *path == '\0') return;
  log = fopen(path, "a");
  if (log == NULL) return;
  fputs("POLYVAL", log);
  for (; inputs != NULL; inputs = inputs->next) fprintf(log, " %.17g", inputs->value);
  fputc('\n', log);
  fclose(log);
}

long double POLYVAL(char* s, int32_t mode, ParamRec* inputs) {
  const ParamRec* node;
  long double sum = 0.0L;
  long double power = 1.0L;
  long double x;
  if (mode == ZOL_MODE_TEMPLATE) {
    strcpy(s, "y = POLYVAL(x, c0, c1, c2, ...)");
    return 0.0L;
  }
  LogCall(inputs);
  if (inputs == NULL || inputs->next == NULL) {
    strcpy(s, "POLYVAL needs x and at least one coefficient.");
    return 0.0L;
  }
  x = inputs->value;
  for (node = inputs->next; node != NULL; node = node->next) {
    sum += node->value * power;
    power *= x;
  }
  return sum;
}
