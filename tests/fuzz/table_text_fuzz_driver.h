// One fuzz input for the table text reader: the cell lines of a table's
// export text, read into a fresh table of the store, then written and read
// back.  Shared by the libFuzzer target and the plain test that replays its
// corpus.
//
// The first byte picks the conditions: bit 0 the decimal comma, bit 1 a
// Lookup table instead of a Parametric one, bit 2 the sum row, bits 3 to 5
// the rows (0 to 7); the columns are 2.  Besides the sanitizers, the column
// sizes and the error discipline are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/settings.h"
#include "tables/table_form.h"
#include "tests/fuzz/flag_byte.h"

namespace zol::fuzz {

// A fresh table of the kind: rows x 2 over two main-block variables.
inline TableForm* MakeFuzzTable(int kind, std::int32_t rows) {
  if (kind == ParametricKind) {
    if (!MainBlock) CreateMainBlock();
    for (const char* name : {"x", "y"}) {
      ++MainBlock->NVars;
      MainBlock->Variable.resize(MainBlock->NVars + 1);
      MainBlock->Variable.Replace(MainBlock->NVars, std::make_unique<VariableRec>())->Name = name;
    }
    ParametricColumnVars = {static_cast<SmallInt>(MainBlock->NVars - 1),
                            static_cast<SmallInt>(MainBlock->NVars)};
  }
  TableNR[kind] = rows;
  TableNC[kind] = 2;
  return &NewTable(kind);
}

inline void CheckColumnSizes(const TableForm& table, std::int32_t rows) {
  for (const TDataLink* link = table.FirstDataLink; link; link = link->Next) {
    if (link->Data.size() != static_cast<std::size_t>(rows) + 2) std::abort();
    if (link->TableConst.size() != link->Data.size()) std::abort();
  }
}

inline void RunTableTextInput(const std::uint8_t* data, std::size_t size) {
  const auto [flags, input] = SplitFlagByte(data, size);
  ResetAllGlobalState();
  SetLanguageCharacters(flags & 1 ? ',' : '.');
  FormatInfo.ShowSum = flags & 4;
  const int kind = flags & 2 ? LookupKind : ParametricKind;
  const auto rows = static_cast<std::int32_t>((flags >> 3) & 7);
  TableForm* table = MakeFuzzTable(kind, rows);
  std::istringstream in(input);
  table->ReadTable(in);
  if (ErrorState != 0 && ErrorState != ErrLookupRead) std::abort();
  CheckColumnSizes(*table, rows);
  for (const TDataLink* link = table->FirstDataLink; link; link = link->Next)
    for (std::int32_t r = 1; r <= rows; ++r) {
      bool entered = false;
      std::string text;
      table->GetMyCell(0, r, 2, entered, text, link->Column);
    }
  // What is written is read again.
  ErrorState = 0;
  std::ostringstream out;
  table->WriteTable(out, false);
  table->WriteTable(out, true);
  std::istringstream again(out.str());
  table->ReadTable(again);
  CheckColumnSizes(*table, rows);
}

}  // namespace zol::fuzz
