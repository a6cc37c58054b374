// One fuzz input run through comment stripping, blank cleaning and the
// tokeniser, the way the set-up pass and the statement compiler use them.
// Shared by the libFuzzer target and the plain test that replays its corpus.
//
// The first byte picks the conditions (decimal comma, complex mode, inside a
// routine, included text, a line from outside the editor, a joined line);
// the rest is the text, split into lines at line feeds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "compiler/comments.h"
#include "compiler/tokeniser.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/model.h"
#include "tests/fuzz/flag_byte.h"

namespace zol::fuzz {

inline void RunTokeniserInput(const std::uint8_t* data, std::size_t size) {
  const auto [flags, input] = SplitFlagByte(data, size);

  SetLanguageCharacters(flags & 1 ? ',' : '.');
  CurrentBlock->doComplex = (flags & 2) != 0;
  CurrentRoutine = (flags & 4) ? 1 : 0;
  IncludedTextMode = (flags & 8) != 0;
  ResetCommentState();

  size_t lineStart = 0;
  while (lineStart <= input.size()) {
    size_t lineEnd = input.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = input.size();
    std::string line = input.substr(lineStart, lineEnd - lineStart);

    LinePlacement where;
    where.SelStart = (flags & 16) ? -1 : static_cast<std::int32_t>(lineStart);
    if ((flags & 32) && line.size() > 1) {
      where.JoinedLines.push_back({static_cast<std::int32_t>(line.size() / 2), 1000000});
    }
    ErrorState = 0;
    StripComments(line, where);

    EquationRec equation;
    equation.PEqn = line;
    CurrentEquation = &equation;
    ErrorState = 0;
    CleanEquationLine(line);
    if (ErrorState == 0) {
      TokeniseEquation(line);
      // A statement that passed is in the fixed form.
      if (ErrorState == 0 && (line.size() < 6 || line[0] != '(' || line.back() != EndTokenChar)) {
        std::abort();
      }
      RestoreStringLiterals(line);
    }
    CurrentEquation = nullptr;
    lineStart = lineEnd + 1;
  }
  KeepCommentOffsets();  // frees the comments recorded for this input
}

}  // namespace zol::fuzz
