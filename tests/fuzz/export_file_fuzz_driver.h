// One fuzz input for the export reader: the bytes are an ".XPT" file.
// Shared by the libFuzzer target and the plain test that replays its corpus.
//
// Besides the sanitizers, a damaged file must end with message 355 and leave
// the model reset: no variables, no Equations text and no tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "files/export_file.h"
#include "tables/table_store.h"

namespace zol::fuzz {

inline void RunExportFileInput(const std::uint8_t* data, std::size_t size) {
  ResetAllGlobalState();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (ReadExportText(bytes, "fuzz.xpt")) {
    ErrorState = 0;
    return;
  }
  const bool reset = MainBlock->NVars == 0 && EquationsText.empty() &&
                     !TableWindows[ParametricKind] && !TableWindows[LookupKind];
  if (ErrorState != ErrFileReadIO || !reset) std::abort();
  ErrorState = 0;
}

}  // namespace zol::fuzz
