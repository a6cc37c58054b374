// One fuzz input for the table block as ".LKT" files hold it: the bytes are
// a ".LKT" file, loaded into a Lookup table and, as a lookup file that an
// equation names, into a lookup-file record.  Shared by the libFuzzer target
// and the plain test that replays its corpus.
//
// Besides the sanitizers, a damaged file must end with an error, leave no
// table of its own behind and keep the table loaded before.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "tables/lookup_file_io.h"
#include "tables/lookup_files.h"
#include "tables/table_form.h"
#include "tables/table_windows.h"
#include "tests/fuzz/lookup_open_fuzz_driver.h"
#include "tests/support/temp_folder.h"

namespace zol::fuzz {

inline void RunTableBlockInput(const std::uint8_t* data, std::size_t size) {
  ResetAllGlobalState();
  // One folder a process, removed when the process ends.
  static const test::TempFolder scratch("zol_table_block_fuzz_");
  const std::filesystem::path& folder = scratch.Path();
  CurrentFolder = folder.string();
  std::ofstream(folder / "fuzz.lkt", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  CheckLookupLoadKeepsOthers(folder, "fuzz.lkt", "");

  // A tab of that name would win over the file.
  DestroyTableWindow(LookupKind);
  LookupFileRec* file = nullptr;
  const std::int32_t ref = FindLookupTable("fuzz", &file);
  if (ErrorState > 0) {
    if (ref != 0 || !LookupFiles.empty()) std::abort();
  } else if (!file || file->Columns.size() != static_cast<std::size_t>(file->NC)) {
    std::abort();
  } else {
    for (const LookupFileColumnRec& column : file->Columns)
      if (column.Data.size() != static_cast<std::size_t>(file->NR)) std::abort();
  }
  ErrorState = 0;
}

}  // namespace zol::fuzz
