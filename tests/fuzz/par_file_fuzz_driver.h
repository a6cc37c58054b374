// One fuzz input for a stored Parametric table (".PAR"): the first byte
// answers the question of a table saved from another model (bit 0: No), the
// rest is the file, retrieved into a model that holds a Parametric table
// already.  Shared by the libFuzzer target and the plain test that replays
// its corpus.
//
// Besides the sanitizers, a refused or declined file must leave the tables
// and the model's variables as they were, and a retrieved one must add
// exactly one whole table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/stored_tables.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/fuzz/flag_byte.h"
#include "tests/tables/table_fixture.h"

namespace zol::fuzz {

// Every Parametric table's columns hold their rows.
inline bool ConsistentParametricTables() {
  for (const auto& record : TableLists[ParametricKind]) {
    std::int32_t columns = 0;
    for (const TDataLink* link = record->FirstLink; link; link = link->Next, ++columns)
      if (link->Data.size() < static_cast<std::size_t>(record->NR) + 1) return false;
    if (columns != record->NC) return false;
  }
  return true;
}

inline void RunParFileInput(const std::uint8_t* data, std::size_t size) {
  const auto [flags, text] = SplitFlagByte(data, size);
  ResetAllGlobalState();
  auto* recording = dynamic_cast<RecordingUserInterface*>(&UI());
  if (recording) recording->answers = {flags & 1 ? mrNo : mrYes};
  test::AddMainVariable("X");
  test::AddMainVariable("Y");
  TableForm& kept = test::MakeParametricTable(2, {1, 2}, "Kept");
  test::EnterColumn(kept, 1, {7, 8});
  DocumentFileName = "/m/TANK.ZOL";

  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  const std::int32_t variables = MainBlock->NVars;
  const StoredTableRead read = RetrieveStoredTable(bytes, "/m/fuzz.par");
  if (read != StoredTableRead::Retrieved && MainBlock->NVars != variables) std::abort();
  const auto& tables = TableLists[ParametricKind];
  const std::size_t expected = read == StoredTableRead::Retrieved ? 2 : 1;
  if (tables.size() != expected || !ConsistentParametricTables() || ErrorState != 0) std::abort();
  const MultipleTableRec& first = *tables.front();
  if (first.Name != "Kept" || first.NR != 2 || first.FirstLink->Data.at(1) != 7) std::abort();
  if (recording) {
    recording->alerts.clear();
    recording->sounds.clear();
  }
}

}  // namespace zol::fuzz
