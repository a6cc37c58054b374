#include "files/solution_text.h"

#include <cstdlib>
#include <string_view>

#include "compiler/uncertainty_propagation.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"

namespace zol {

bool UncertaintyResultsShown() { return UncertaintyActive && UncertaintyCalcCount > 0; }

int HighlightDigit(const VariableRec& v) { return std::abs(v.Show) % 10; }

namespace {

bool IsWritten(const VariableRec& v, const SolutionTextFilter& filter) {
  if (v.ArrayNo != NoArrayNo && !filter.writeArrayElements) return false;
  return HighlightDigit(v) != 0 || filter.writeHidden;
}

// Appends the text with its control characters (codes 0 to 31 and 127) as
// "\x" and two hex digits, so that a string value cannot break or hide its
// line.
void AppendWithVisibleControls(std::string& out, std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::size_t plainFrom = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte >= 0x20 && byte != 0x7F) continue;
    out.append(text.substr(plainFrom, k - plainFrom));
    out += "\\x";
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
    plainFrom = k + 1;
  }
  out.append(text.substr(plainFrom));
}

}  // namespace

SolutionTextFilter CurrentSolutionTextFilter() {
  SolutionTextFilter filter;
  filter.writeHidden = MacroRunning || MacroWindowRun;
  filter.writeArrayElements = !FormatInfo.UseArrayWindow || UncertaintyResultsShown();
  return filter;
}

std::string SolutionText(const BlockRec& block, const SolutionTextFilter& filter) {
  std::string text;
  for (int i = 1; i <= block.NAlphaVar; ++i) {
    const VariableRec& v = *block.Variable[block.AlphaVar[i]];
    if (!IsWritten(v, filter)) continue;
    const std::string value = filter.roundTripDigits ? RoundTripText(v.DisplayF, v.Value)
                                                     : ValueToTextPlain(v.DisplayF, v.Value);
    // Written in place: a large block's lines would each be built twice.
    AppendWithVisibleControls(text, LocalNameDisplay(v.Name));
    text += '=';
    AppendWithVisibleControls(text, value);
    text += ' ';
    if (!v.Units.empty()) {
      text += '[';
      AppendWithVisibleControls(text, v.Units);
      text += ']';
    }
    text += "\r\n";
  }
  text += "\r\n";
  return text;
}

void SaveSolution(std::string fileName, bool append) {
  StripQuoteMarks(fileName);
  const std::string folder = FolderPart(fileName);
  if (!folder.empty()) RememberFolder(folder);
  // Appending looks for the file on the folders worked in, too; a new file
  // goes where the name says.
  const TextFileTarget target = TextFileTargetFor(fileName, append);
  ReplaceFile(target.path, SolutionText(*MainBlock, CurrentSolutionTextFilter()),
              target.append ? WriteMode::Append : WriteMode::Replace);
}

}  // namespace zol
