/*
 * Answers each query by reading the list file afresh up to the first match, keeping nothing
 * between calls.
 */
#include "properties/solid_liquid_list.h"

#include <fstream>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

bool SolidLiquidListNames(const std::string& name) {
  const std::string folder = ProgramFolder + "/USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS";
  const std::string list = folder + "/fluids.txt";
  if (!FolderExistsAnyCase(folder) || !FileExistsAnyCase(list)) return false;
  const std::string wanted = UpperCase(TrimBlanks(name));
  std::ifstream in(ResolveFilePath(list));
  std::string line;
  while (std::getline(in, line)) {
    // Where CRLF endings are not translated, getline leaves the '\r' on the line, and the
    // whole-line comparison below would fail.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (UpperCase(line) == wanted) return true;
  }
  return false;
}

}  // namespace zol
