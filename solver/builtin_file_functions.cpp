// The file functions that share the sub-coded calls: SHORTFILENAME$ and
// NFILEROWS.
#include <fstream>
#include <string>

#include "core/file_names.h"
#include "core/text_helpers.h"
#include "solver/builtin_families.h"

namespace zol {

namespace {

// NFILEROWS: the lines of a text file, the last one counted without its line
// end; 0 when the file cannot be read.
Extended CountFileLines(std::string name) {
  TrimShortString(name, 255);
  std::ifstream in(ResolveFilePath(name), std::ios::binary);
  if (!in) return 0;
  Extended lines = 0;
  std::string line;
  while (std::getline(in, line)) ++lines;
  return in.bad() ? 0 : lines;
}

constexpr BuiltinEvaluatorRow kFileFunctionRows[] = {
    {"SHORTFILENAME$",
     [](BuiltinCall& c) { c.Result(1, InternedText(FilePart(TextArgument(c.Arg(0))))); }},
    {"NFILEROWS", [](BuiltinCall& c) { c.Result(1, CountFileLines(TextArgument(c.Arg(0)))); }},
};

}  // namespace

void RegisterFileFunctions() { RegisterBuiltinEvaluators(kFileFunctionRows); }

}  // namespace zol
