/*
 * Holds the per-kind table globals and the records behind them. Each record in TableLists owns its
 * column list and frees it when the record goes, while a column from NewDataLink belongs to its
 * caller until it is linked into a table. A reset destroys the windows and records first and then
 * restores the remaining globals.
 */
#include "tables/table_store.h"

#include <algorithm>

#include "core/global_reset.h"
#include "core/memory.h"
#include "core/error_state.h"
#include "tables/table_form.h"

namespace zol {

std::array<TableForm*, 5> TableWindows{};
std::array<std::vector<std::unique_ptr<MultipleTableRec>>, 5> TableLists;
std::array<std::int32_t, 5> TableNR{0, NoTableRows, NoTableRows, NoTableRows, NoTableRows};
std::array<std::int32_t, 5> TableNC{};
std::vector<SmallInt> ParametricColumnVars;
std::int32_t ParametricColumnCount = 0;
std::int32_t MinArrayNumber = 1;
std::array<bool, MaxIntegralPrintTabs + 1> IntegralPrintSelected{};
std::int32_t NewTableKind = 0;
std::int32_t FirstRun = 1;
std::int32_t LastRun = 0;
DecForm DefaultLookupColumnForm{Auto, 3};

namespace {

void ResetTableStore() {
  for (int kind = ParametricKind; kind <= IntegralKind; ++kind) DestroyTableWindow(kind);
  ParametricColumnVars.clear();
  ParametricColumnCount = 0;
  MinArrayNumber = 1;
  IntegralPrintSelected = {};
  NewTableKind = 0;
  FirstRun = 1;
  LastRun = 0;
  DefaultLookupColumnForm = {Auto, 3};
}
ZOL_RESET_HOOK(ResetTableStore)

}  // namespace

MultipleTableRec::~MultipleTableRec() { FreeDataLinks(FirstLink); }

std::string TableKindName(int kind) {
  switch (kind) {
    case ParametricKind: return "Parametric Table";
    case LookupKind: return "Lookup Table";
    case ArraysKind: return "Arrays Table";
    case IntegralKind: return "Integral Table";
    default: return "?";
  }
}

int TableKindToWindowNo(int kind) {
  // Kind 3 gives 2 + 2 * 3 = 8; WindowNoToTableKind must be changed together with this formula.
  return kind >= ParametricKind && kind <= IntegralKind ? 2 + 2 * kind : 0;
}

int WindowNoToTableKind(int windowNo) {
  switch (windowNo) {
    case 4: return ParametricKind;
    case 6: return LookupKind;
    case 8: return ArraysKind;
    case 10: return IntegralKind;
    default: return 0;
  }
}

std::string DataLinkColumnName(const TDataLink* link) {
  if (!link) return {};
  return link->Title.substr(0, link->Title.find('\r'));
}

std::string TitleUnits(const std::string& title) {
  const auto open = title.find('[');
  return open == std::string::npos ? std::string() : title.substr(open);
}

TDataLink* NewDataLink(std::int32_t n, int windowNo) {
  ErrorState = 0;
  auto link = std::make_unique<TDataLink>();
  // Rows are indexed by their number, so 5 rows need entries 0 to 5; a negative n gives an empty
  // column.
  const std::size_t count = static_cast<std::size_t>(std::max(n + 1, 0));
  // The unique_ptr still owns the column here, so a failed allocation frees it on return.
  if (!AllocateWorkArray(link->Data, count) || !AllocateWorkArray(link->TableConst, count))
    return nullptr;
  link->SizeData = static_cast<std::int32_t>(count) * 10;
  link->SizeTableConst = static_cast<std::int32_t>(count);
  std::fill(link->Data.begin(), link->Data.end(), UnsetValue);
  std::fill(link->TableConst.begin(), link->TableConst.end(), windowNo == 4 ? 0 : 1);
  // From here the caller owns the column, as the list links are raw pointers.
  return link.release();
}

void FreeDataLinks(TDataLink*& first) {
  while (first) {
    // Next has to be read before the delete; the caller's pointer ends up null.
    TDataLink* next = first->Next;
    delete first;
    first = next;
  }
}

}  // namespace zol
