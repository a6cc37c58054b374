/*
 * Turns table names into signed reference numbers and "#n" column names into column numbers,
 * reporting failure through the shared error state. Callers reach the lookup files through one
 * registered reader. Until one is set, and again after a global reset, the base class answers from
 * the window tabs and the Parametric name alone.
 */
#include "core/table_columns.h"

#include <algorithm>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/windows/lookup_table_window.h"

namespace zol {

namespace {

HandlerSlot<LookupFileTables> Reader;

void ResetLookupFileReader() { Reader.Set(nullptr); }
ZOL_RESET_HOOK(ResetLookupFileReader)

std::string TabKey(std::string name) {
  TrimRight(name);
  return UpperCase(name);
}

}  // namespace

// Tabs are searched first and the first match wins, so a tab captioned "Parametric" hides the
// Parametric table. Case and trailing blanks do not count.
std::int32_t LookupFileTables::FindTable(const std::string& name) {
  const std::string wanted = TabKey(name);
  if (WindowOpen<LookupTableWindow>()) {
    LookupTableWindow& lookup = WindowOf<LookupTableWindow>();
    for (std::int32_t n = 1; n <= lookup.TableCount(); ++n)
      if (TabKey(lookup.TableCaption(n)) == wanted) return -n;
  }
  if (wanted == "PARAMETRIC") return ParametricTableReference;
  SetError(ErrLookupTableNotFound, name);
  return 0;
}

bool ColumnNumberAfterHash(const std::string& text, Extended& number) {
  if (!text.starts_with('#')) return false;
  // The compiled '#n' of a column: digits alone, read without the number
  // parser, which the table functions would otherwise run on every call.
  if (text.size() >= 2 && text.size() <= 10 &&
      std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // At most nine digits reach this loop, so the sum cannot overflow; "#12" gives 1, then 12.
    std::int64_t n = 0;
    for (std::size_t i = 1; i < text.size(); ++i) n = n * 10 + (text[i] - '0');
    number = static_cast<Extended>(n);
    return true;
  }
  if (!TextToNumber(text.substr(1), number)) {
    SetError(ErrUnexpectedEvaluation, text);
    number = UnsetValue;
  }
  return true;
}

LookupFileTables& LookupFileReader() { return Reader.Get(); }

void SetLookupFileReader(LookupFileTables* reader) { Reader.Set(reader); }

}  // namespace zol
