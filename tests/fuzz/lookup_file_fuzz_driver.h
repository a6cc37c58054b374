// One fuzz input for the text lookup-file reader: the text is written over a
// lookup file that a model has loaded, and the file is read again.  Shared by
// the libFuzzer target and the plain test that replays its corpus.
//
// The first byte picks the conditions: bit 0 a ".CSV" file instead of the
// counted form, bit 1 the decimal comma.  Besides the sanitizers, the reader
// must keep its table consistent, leave only its own errors and, when the
// text cannot be read, keep the values loaded before.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "tables/lookup_files.h"
#include "tests/fuzz/flag_byte.h"
#include "tests/support/manual_clock.h"
#include "tests/support/temp_folder.h"

namespace zol::fuzz {

inline std::uint32_t LookupFuzzNow = 0;

inline void WriteLookupFuzzFile(const std::filesystem::path& path, const std::string& text,
                                int age) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  const auto now = std::filesystem::file_time_type::clock::now();
  std::filesystem::last_write_time(path, now - std::chrono::hours(age));
}

inline bool ConsistentLookupFile(const LookupFileRec& file) {
  if (file.NR < 0 || file.NC < 0 || file.Columns.size() != static_cast<std::size_t>(file.NC))
    return false;
  for (const LookupFileColumnRec& column : file.Columns)
    if (column.Data.size() != static_cast<std::size_t>(file.NR)) return false;
  return true;
}

inline void RunLookupFileInput(const std::uint8_t* data, std::size_t size) {
  const auto [flags, text] = SplitFlagByte(data, size);
  ResetAllGlobalState();
  SetLanguageCharacters(flags & 2 ? ',' : '.');
  // One folder a process, removed when the process ends.
  static const test::TempFolder scratch("zol_lookup_fuzz_");
  const std::filesystem::path& folder = scratch.Path();
  CurrentFolder = folder.string();
  const std::string name = flags & 1 ? "fuzz.csv" : "fuzz.txt";
  const std::string good = flags & 1 ? "1,2\n3,4\n" : "2 2\n1 2\n3 4\n";
  WriteLookupFuzzFile(folder / name, good, 2);
  zol::test::UseTickFunction([] { return LookupFuzzNow; });
  LookupFuzzNow = 0;

  LookupFileRec* file = nullptr;
  if (FindLookupTable(name, &file) != 1 || !file || file->Columns.at(1).Data.at(1) != 4)
    std::abort();

  // The damaged text replaces the file: a failed read keeps what was loaded.
  WriteLookupFuzzFile(folder / name, text, 1);
  LookupFuzzNow = 1000;
  const std::int32_t ref = FindLookupTable(name, &file);
  if (!file || !ConsistentLookupFile(*file)) std::abort();
  switch (ErrorState) {
    case 0:
      if (ref != 1) std::abort();
      break;
    case ErrLookupRead:
    case ErrMissingSingleQuote:
    case ErrFileReadIO:
    case ErrIllegalCharacterReading:
      if (ref != 0 || file->NR != 2 || file->Columns.at(1).Data.at(1) != 4) std::abort();
      break;
    default: std::abort();
  }
  ErrorState = 0;
  SetTickClock(nullptr);
}

}  // namespace zol::fuzz
