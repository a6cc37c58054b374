// One input of the model document reader's fuzz target: the first byte
// chooses the file's form ("Z": a ".ZOZ" archive, "L": a ".LIB" library,
// other even bytes: a ".ZOL" document, odd: a text file), the rest are the
// file's bytes.  The reader must neither read outside them nor
// hang; whatever it read must save again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compiler/model_reset.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "files/compressed_document.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "files/library_file.h"

namespace zol::fuzz {

inline void RunDocumentReaderInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  ResetAllGlobalState();
  ResetModel();
  if (!MainBlock) CreateMainBlock();
  // An archive's document inflates to a few megabytes at most here.
  CompressedEntryLimit = std::size_t{8} << 20;
  const std::vector<std::uint8_t> bytes(data + 1, data + size);
  const char* name = data[0] == 'Z'     ? "fuzz.zoz"
                     : data[0] == 'L'   ? "fuzz.lib"
                     : data[0] % 2 == 0 ? "fuzz.zol"
                                        : "fuzz.txt";
  OpenModelBytes(false, name, bytes);
  if (data[0] == 'L') {
    WriteLibraryFile();
  } else {
    WriteDocument(false);
  }
}

}  // namespace zol::fuzz
