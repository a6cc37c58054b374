// One fuzz input for loading a text lookup file into a Lookup table, with or
// without a format file.  Shared by the libFuzzer target and the plain test
// that replays its corpus.
//
// The first byte picks the conditions: bit 0 a ".CSV" file instead of
// ".TXT", bit 1 the decimal comma, bit 2 a format file: the text up to its
// first NUL byte is the format file, the rest the data; bit 3 an answer to
// the lookup-file problem question in the three bytes that follow (the
// separator, the skip count as a signed byte, then bit 0 headers, bit 1
// units, bit 2 strings), which every question of the read gets.  Besides the
// sanitizers, a table loaded before must stay as it was and every table must
// stay consistent.
#pragma once

#include <unistd.h>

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
#include "core/recording_user_interface.h"
#include "tables/lookup_file_io.h"
#include "tables/table_form.h"
#include "tests/fuzz/flag_byte.h"
#include "tests/support/temp_folder.h"

namespace zol::fuzz {

// The Lookup tables keep their names, and every column holds its rows.
inline bool ConsistentLookupTables() {
  for (const auto& record : TableLists[LookupKind]) {
    std::int32_t columns = 0;
    for (const TDataLink* link = record->FirstLink; link; link = link->Next, ++columns)
      if (link->Data.size() < static_cast<std::size_t>(record->NR) + 1) return false;
    if (columns != record->NC) return false;
  }
  return true;
}

// Loads a first table, then the file written from text; the first table
// must come through unchanged.
inline void CheckLookupLoadKeepsOthers(const std::filesystem::path& folder, const std::string& name,
                                       const std::string& format) {
  std::ofstream(folder / "kept.txt", std::ios::binary | std::ios::trunc) << "1 1\r\n7\r\n";
  if (OpenLookupFile((folder / "kept.txt").string(), "", true) != 0 || ErrorState != 0)
    std::abort();
  OpenLookupFile((folder / name).string(), format, true);
  ErrorState = 0;
  const auto& tables = TableLists[LookupKind];
  if (tables.empty() || !ConsistentLookupTables()) std::abort();
  const MultipleTableRec& kept = *tables.front();
  if (kept.Name != "kept" || !kept.FirstLink || kept.FirstLink->Data.at(1) != 7) std::abort();
}

// The answer of the problem question that the input's bytes give, taken off
// the front of text.
inline LookupFileProblem TakeProblemAnswer(std::string& text) {
  LookupFileProblem answer;
  const std::string bytes = text.substr(0, 3) + std::string(3, '\0');
  text.erase(0, 3);
  answer.DelimChar = bytes[0];
  answer.SkipRows = static_cast<signed char>(bytes[1]);
  answer.ReadHeaders = bytes[2] & 1;
  answer.ReadUnits = bytes[2] & 2;
  answer.ConvertToStrings = bytes[2] & 4;
  return answer;
}

inline void RunLookupOpenInput(const std::uint8_t* data, std::size_t size) {
  auto [flags, text] = SplitFlagByte(data, size);
  ResetAllGlobalState();
  auto* recording = dynamic_cast<RecordingUserInterface*>(&UI());
  if (recording) recording->lookupProblemAnswers.clear();
  if (flags & 8) {
    const LookupFileProblem answer = TakeProblemAnswer(text);
    if (recording) recording->lookupProblemAnswers.assign(4, answer);
  }
  SetLanguageCharacters(flags & 2 ? ',' : '.');
  // One folder a process, removed when the process ends.
  static const test::TempFolder scratch("zol_lookup_open_fuzz_");
  const std::filesystem::path& folder = scratch.Path();
  CurrentFolder = folder.string();
  std::string dataText = text;
  std::string format;
  if (flags & 4) {
    const std::size_t nul = text.find('\0');
    format = (folder / "fuzz.fmt").string();
    std::ofstream(format, std::ios::binary | std::ios::trunc) << text.substr(0, nul);
    dataText = nul == std::string::npos ? std::string() : text.substr(nul + 1);
  }
  const std::string name = flags & 1 ? "fuzz.csv" : "fuzz.txt";
  std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << dataText;
  CheckLookupLoadKeepsOthers(folder, name, format);
}

}  // namespace zol::fuzz
