#include "core/table_columns.h"

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/window_table.h"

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
  if (!TextToNumber(text.substr(1), number)) {
    SetError(ErrUnexpectedEvaluation, text);
    number = UnsetValue;
  }
  return true;
}

LookupFileTables& LookupFileReader() { return Reader.Get(); }

void SetLookupFileReader(LookupFileTables* reader) { Reader.Set(reader); }

}  // namespace zol
