#include "compiler/list_calls.h"

#include "compiler/call_scanning.h"
#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/name_scanning.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/variable_lookup.h"

namespace zol {

namespace {

// Inside a user routine the limits of an element range may name locals:
// each such name becomes the local's current value.
void ResolveLocalRangeLimits(std::string& text, size_t from) {
  if (CurrentRoutine <= 0) return;
  const size_t dots = text.find("..", from);
  if (dots == std::string::npos) return;
  const size_t open = text.rfind('[', dots);
  const size_t close = text.find(']', dots);
  if (open == std::string::npos || close == std::string::npos) return;
  // Each name of the bound, left to right, until one is no local.
  auto replaceLimit = [&](size_t first, size_t last) {
    size_t at = first;
    while (at < last) {
      const bool delimiter = NameDelimiters.find(text[at]) != std::string::npos;
      const bool startsName = !delimiter && NumberStartChars.find(text[at]) == std::string::npos;
      size_t end = at + 1;
      while (!delimiter && end < last && NameDelimiters.find(text[end]) == std::string::npos) ++end;
      if (startsName) {
        std::int32_t inUse = 0;
        Extended value = 0;
        if (FindLocalVariable(text.substr(at, end - at), CurrentRoutine, inUse, value) < 0) return;
        const std::string digits = std::to_string(RoundReal(value));
        text.replace(at, end - at, digits);
        last = last - (end - at) + digits.size();
        end = at + digits.size();
      }
      at = end;
    }
  };
  replaceLimit(dots + 2, close);
  replaceLimit(open + 1, dots);
}

// A list call (MIN, MAX, AVERAGE, Print, and the list form of SUM and
// PRODUCT): the values are collected into a call record and their count is
// written before the ")".
}  // namespace

void CompileListCall(std::string& text, size_t open, const std::string& upperName) {
  FunctionRefRec* record = new FunctionRefRec;
  record->theFuncNo = -3;
  record->FuncName = upperName;
  AppendNArgFunctionRef(record);
  ListCallInStatement = true;
  ResolveLocalRangeLimits(text, open);
  const CallScan scan = ScanCallArguments(text, open + 1, false, record);
  if (ErrorState != 0) return;
  text.insert(scan.Close, std::string(1, ArgSeparator) + std::to_string(scan.Count));
}

}  // namespace zol
