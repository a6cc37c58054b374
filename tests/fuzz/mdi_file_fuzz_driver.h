// One fuzz input read as a ".MDI" file.  Shared by the libFuzzer target and
// the plain test that replays its corpus.
//
// Besides the sanitizers: a refused file leaves the name and the record as
// they were, and a file read holds no text longer than its field, and
// reads back the same once saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/global_reset.h"
#include "files/mdi_file.h"

namespace zol::fuzz {

inline void RunMdiFileInput(const std::uint8_t* data, std::size_t size) {
  ResetAllGlobalState();
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::string name = "kept";
  DistributableRec record;
  const DistributableRec fresh = record;
  if (!DecodeMDIBytes(bytes, name, record)) {
    if (name != "kept" || !(record == fresh)) std::abort();
    return;
  }
  if (name.size() > 255 || record.StartupText.size() > StartupTextBytes - 1 ||
      record.MenuName.size() > MenuNameCapacity)
    std::abort();
  for (std::size_t i = 0; i < DistributableSlots; ++i)
    if (record.FileNames[i].size() > 255 || record.MenuTexts[i].size() > 255 ||
        record.HelpFiles[i].size() > 255)
      std::abort();
  // Saved as version 9 and read again: the same (the start-up text of 1023
  // characters is cut to 1022 by the writer).
  if (record.StartupText.size() > StartupTextBytes - 2) record.StartupText.pop_back();
  std::vector<std::uint8_t> saved(256, 0);
  saved[0] = static_cast<std::uint8_t>(name.size());
  std::copy(name.begin(), name.end(), saved.begin() + 1);
  record.Version = DistributableVersion;
  record.FileSlots = DistributableSlots;
  const std::vector<std::uint8_t> body = EncodeDistributableRec(record);
  saved.insert(saved.end(), body.begin(), body.end());
  std::string again;
  DistributableRec read;
  if (!DecodeMDIBytes(saved, again, read) || again != name || !(read == record)) std::abort();
}

}  // namespace zol::fuzz
