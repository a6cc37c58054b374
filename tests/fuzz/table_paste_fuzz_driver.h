// One fuzz input for the table paste: the text as the clipboard would hold
// it, pasted into a small Lookup table and a small Parametric table, every
// question answered Yes and No by turns.  Shared by the libFuzzer target and
// the plain test that replays its corpus.
//
// The first byte picks the conditions: bit 0 the decimal comma, bit 1 the
// thousands separator preference, bit 2 the sum row, bits 3 and 4 the start
// row (1 to 4), bit 5 the start column 2 instead of 1, bit 6 a paste
// special with names and units in the Lookup table.  Besides the
// sanitizers, the columns' sizes and the grid's counts are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/charsets.h"
#include "core/global_reset.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "tables/table_form.h"
#include "tests/fuzz/flag_byte.h"
#include "tests/fuzz/table_text_fuzz_driver.h"
#include "windows/tables/table_clipboard.h"

namespace zol::fuzz {

inline void CheckPastedTable(const TableForm& table) {
  const std::int32_t rows = TableNR[table.TN];
  std::int32_t columns = 0;
  for (const TDataLink* link = table.FirstDataLink; link; link = link->Next) {
    ++columns;
    if (link->Column != columns) std::abort();
    if (link->Data.size() != static_cast<std::size_t>(rows) + 2) std::abort();
    if (link->TableConst.size() != link->Data.size()) std::abort();
  }
  if (columns != TableNC[table.TN] || table.Grid.ColCount != columns + 1) std::abort();
  if (table.Grid.RowCount != rows + table.NExtraRows + 1) std::abort();
  if (table.NRowInfo() != table.Grid.RowCount) std::abort();
  if (table.Pasting) std::abort();
}

inline void RunTablePasteInput(const std::uint8_t* data, std::size_t size) {
  const auto [flags, text] = SplitFlagByte(data, size);
  ResetAllGlobalState();
  auto* ui = dynamic_cast<RecordingUserInterface*>(&UI());
  if (!ui) std::abort();
  SetLanguageCharacters(flags & 1 ? ',' : '.');
  FormatInfo.DoThousandsSeparator = flags & 2;
  FormatInfo.ShowSum = flags & 4;
  const auto row = static_cast<std::int32_t>((flags >> 3) & 3) + 1;
  const std::int32_t col = flags & 32 ? 2 : 1;
  ui->clipboard = {text};
  for (int kind : {LookupKind, ParametricKind}) {
    ui->answers.clear();
    for (int i = 0; i < 64; ++i) ui->answers.push_back(i % 2 == 0 ? mrYes : mrNo);
    TableForm* table = MakeFuzzTable(kind, 3);
    table->Grid.Selection = {col, row, col, row};
    if (kind == LookupKind && (flags & 64)) table->doingLookupPasteSpecial = 2;
    Paste(*table);
    CheckPastedTable(*table);
    ui->alerts.clear();
    ui->sounds.clear();
  }
}

}  // namespace zol::fuzz
