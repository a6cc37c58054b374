// testprocs.so: a general test library with list and array procedures, named
// through DLPNames and FDLNames, and routines that fail in each way a library
// can: a text, a status, an exception and a crash.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "zol_external.h"

ZOL_EXPORT ZolNameList DLPNames;
ZOL_EXPORT ZolNameList FDLNames;
ZOL_EXPORT ZolListProcedure RECT2POLAR;
ZOL_EXPORT ZolListProcedure THROWER;
ZOL_EXPORT ZolListProcedure CRASHER;
ZOL_EXPORT ZolArrayProcedure STATS;
ZOL_EXPORT ZolArrayProcedure THROWARRAY;

namespace {

// One line per calculation, to the file that ZOL_TEST_LIBRARY_LOG names.
void LogCall(const char* name, const double* values, int count) {
  const char* path = std::getenv("ZOL_TEST_LIBRARY_LOG");
  if (!path || !*path) return;
  FILE* log = std::fopen(path, "a");
  if (!log) return;
  std::fputs(name, log);
  for (int k = 0; k < count; ++k) std::fprintf(log, " %.17g", values[k]);
  std::fputc('\n', log);
  std::fclose(log);
}

void LogList(const char* name, const ParamRec* inputs) {
  double values[64] = {};
  int count = 0;
  for (; inputs && count < 64; inputs = inputs->next) values[count++] = inputs->value;
  LogCall(name, values, count);
}

int CountNodes(const ParamRec* list) {
  int count = 0;
  for (; list; list = list->next) ++count;
  return count;
}

void SetText(char* s, const std::string& text) {
  std::memcpy(s, text.c_str(), std::min<size_t>(text.size(), ZOL_TEXT_SIZE - 1) + 1);
  s[ZOL_TEXT_SIZE - 1] = '\0';
}

}  // namespace

void DLPNames(char* names) { std::strcpy(names, "RECT2POLAR,,THROWER,CRASHER"); }
void FDLNames(char* names) { std::strcpy(names, "STATS,THROWARRAY"); }

void RECT2POLAR(char* s, int32_t mode, ParamRec* inputs, ParamRec* outputs) {
  if (mode == ZOL_MODE_TEMPLATE) {
    SetText(s, "CALL RECT2POLAR('deg', x, y : r, theta)");
    return;
  }
  LogList("RECT2POLAR", inputs);
  if (CountNodes(inputs) != 2) {
    SetText(s, "RECT2POLAR expects 2 inputs: x and y.");
    return;
  }
  if (CountNodes(outputs) != 2) {
    SetText(s, "RECT2POLAR returns 2 outputs: r and theta.");
    return;
  }
  const std::string unit = s;
  double scale = 1;
  if (unit == "deg") {
    scale = 180 / M_PI;
  } else if (unit != " " && !unit.empty() && unit != "rad") {
    SetText(s, "Unknown angle unit " + unit + ": use 'deg' or 'rad'.");
    return;
  }
  const double x = inputs->value;
  const double y = inputs->next->value;
  outputs->value = std::hypot(x, y);
  outputs->next->value = std::atan2(y, x) * scale;
}

// Throws in every mode, its call template included.
void THROWER(char*, int32_t, ParamRec*, ParamRec*) {
  throw std::runtime_error("THROWER always throws");
}

// Not checked by the sanitizers' undefined-behaviour test, which would stop
// the process before the fault that this routine exists to cause.
__attribute__((no_sanitize("undefined"))) void CRASHER(char*, int32_t mode, ParamRec*, ParamRec*) {
  if (mode == ZOL_MODE_TEMPLATE) return;
  volatile int* volatile nowhere = nullptr;
  *nowhere = 1;
}

void STATS(char* s, int32_t, int32_t* status, int32_t* nIn, double* inputs, int32_t* nOut,
           double* outputs) {
  if (*status == -1) {
    SetText(s, "CALL STATS(x1, x2, ... : mean, stddev, range)");
    return;
  }
  LogCall("STATS", inputs, *nIn);
  const int n = *nIn;
  if (n < 2) {
    *status = 2;
    SetText(s, "STATS needs at least two values.");
    return;
  }
  if (*nOut > 3) {
    *status = 7;
    return;
  }
  double sum = 0;
  double low = inputs[0];
  double high = inputs[0];
  for (int k = 0; k < n; ++k) {
    sum += inputs[k];
    low = std::min(low, inputs[k]);
    high = std::max(high, inputs[k]);
  }
  const double mean = sum / n;
  double squares = 0;
  for (int k = 0; k < n; ++k) squares += (inputs[k] - mean) * (inputs[k] - mean);
  const double results[3] = {mean, std::sqrt(squares / (n - 1)), high - low};
  for (int k = 0; k < *nOut; ++k) outputs[k] = results[k];
}

void THROWARRAY(char*, int32_t, int32_t* status, int32_t*, double*, int32_t*, double*) {
  if (*status == -1) return;
  throw std::runtime_error("THROWARRAY always throws");
}
