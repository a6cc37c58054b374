// One fuzz input read by "$IMPORT": the data of a file (or of the clipboard)
// into a list of variables.  Shared by the libFuzzer target and the plain
// test that replays its corpus.
//
// The first byte picks the conditions: bit 0 the decimal comma, bit 1
// check-only mode, bit 2 the clipboard as the source, bit 3 the macro
// command, bits 4 and 5 a number of lines to skip.  The rest up to the first
// line feed is the variable list; what follows it is the data.
//
// Besides the sanitizers, two checks of our own: an error has a message, and
// the block's reference list still numbers its variables in order.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "compiler/import_directive.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/recording_user_interface.h"

namespace zol::fuzz {

// The folder of the data file, one per process, removed at exit.
inline const std::string& ImportFolder() {
  static const std::string* folder = [] {
    auto* name = new std::string(
        (std::filesystem::temp_directory_path() / ("zol_import_fuzz_" + std::to_string(::getpid())))
            .string());
    std::filesystem::create_directories(*name);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ImportFolder(), ignored);
    });
    return name;
  }();
  return *folder;
}

// What went wrong, empty when the input ran through soundly.
inline std::string RunImportInput(const std::uint8_t* data, std::size_t size) {
  const unsigned flags = size > 0 ? data[0] : 0;
  const std::string input(reinterpret_cast<const char*>(data) + (size > 0), size - (size > 0));
  const size_t lineFeed = input.find('\n');
  const std::string list = input.substr(0, lineFeed);
  const std::string content = lineFeed == std::string::npos ? "" : input.substr(lineFeed + 1);

  RecordingUserInterface ui;
  SetUserInterface(&ui);
  ResetAllGlobalState();
  SetLanguageCharacters(flags & 1 ? ',' : '.');
  CheckOnlyMode = (flags & 2) != 0;
  CurrentFolder = ImportFolder();
  std::string source = "'fuzz data.txt'";
  if (flags & 4) {
    source = "CLIPBOARD";
    ui.clipboard = {content};
  } else {
    std::ofstream(ImportFolder() + "/fuzz data.txt", std::ios::binary | std::ios::trunc) << content;
  }
  const unsigned skip = (flags >> 4) & 3;
  const std::string skipOption = skip ? "/SKIPLINE=" + std::to_string(skip) + " " : "";
  ImportDirective(source + " " + skipOption + list, (flags & 8) != 0);

  std::string fault;
  if (ErrorState > 0 && GetMessageText(ErrorState).empty())
    fault = "error " + std::to_string(ErrorState) + " has no message";
  const BlockRec& block = *MainBlock;
  for (int k = 1; k <= block.NVarRefNo && fault.empty(); ++k)
    if (block.Variable[block.VarRefNo[k]]->InUse != k)
      fault = "reference " + std::to_string(k) + " is out of order";
  SetUserInterface(nullptr);
  return fault;
}

}  // namespace zol::fuzz
