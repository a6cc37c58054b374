// One input of the model document reader's fuzz target: the first byte
// chooses the file's form (even: a ".ZOL" document, odd: a text file), the
// rest are the file's bytes.  The reader must neither read outside them nor
// hang; whatever it read must save again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compiler/model_reset.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "files/document_reader.h"
#include "files/document_writer.h"

namespace zol::fuzz {

inline void RunDocumentReaderInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  ResetAllGlobalState();
  ResetModel();
  if (!MainBlock) CreateMainBlock();
  const std::vector<std::uint8_t> bytes(data + 1, data + size);
  OpenModelBytes(false, data[0] % 2 == 0 ? "fuzz.zol" : "fuzz.txt", bytes);
  WriteDocument(false);
}

}  // namespace zol::fuzz
