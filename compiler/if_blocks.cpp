#include "compiler/if_blocks.h"

#include <algorithm>

#include "compiler/duplicate_loops.h"
#include "compiler/statement_compiler.h"
#include "compiler/text_positions.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

std::vector<IfBlockRec> IfBlockStack;
std::int32_t IfBlockCount = 0;

static void ResetIfBlocks() {
  IfBlockStack.clear();
  IfBlockCount = 0;
}
ZOL_RESET_HOOK(ResetIfBlocks)

namespace {

// The generated labels above 30000 are accepted while a line is expanded;
// afterwards a user's label there is refused again, unless a REPEAT met on
// the way lifted the range for good.
class LiftedLabelRange {
 public:
  LiftedLabelRange() : held_(LabelRangeLifted), repeats_(RepeatCount) { LabelRangeLifted = true; }
  ~LiftedLabelRange() { LabelRangeLifted = held_ || RepeatCount != repeats_; }
  LiftedLabelRange(const LiftedLabelRange&) = delete;
  LiftedLabelRange& operator=(const LiftedLabelRange&) = delete;

 private:
  bool held_;
  int repeats_;
};

class LineExpansion {
 public:
  LineExpansion(std::int32_t selBeg, std::int32_t selEnd) : selBeg_(selBeg), selEnd_(selEnd) {}

  // Compiles one generated statement; false after an error.
  bool Compile(const std::string& statement) const {
    CompileStatement(statement, selBeg_, selEnd_, SetUpLineNo);
    return ErrorState == 0;
  }
  bool CompileLabel(std::int32_t label) const { return Compile(std::to_string(label) + ":"); }

 private:
  std::int32_t selBeg_;
  std::int32_t selEnd_;
};

bool Followed(const std::string& upper, size_t at) {
  return at >= upper.size() || upper[at] == ' ' || upper[at] == '(';
}

// Position of the ELSE keyword: a word of its own outside single quotes.
size_t FindElse(const std::string& statement) {
  const std::string upper = UpperCase(statement);
  for (size_t p = upper.find("ELSE"); p != npos; p = upper.find("ELSE", p + 1)) {
    const bool wordStart = p == 0 || upper[p - 1] == ' ';
    const bool wordEnd = p + 4 == upper.size() || upper[p + 4] == ' ';
    std::string copy = statement;
    if (wordStart && wordEnd && !ProtectQuotedChar(copy, static_cast<int>(p) + 1)) return p;
  }
  return npos;
}

bool IsEndIf(const std::string& statement) {
  const std::string upper = UpperCase(statement);
  return upper.starts_with("ENDIF") && (upper.size() == 5 || upper[5] == ' ');
}

}  // namespace

void CheckParenthesesBalance(const std::string& text) {
  if (std::count(text.begin(), text.end(), '(') != std::count(text.begin(), text.end(), ')'))
    ErrorState = ErrUnmatchedParentheses;
}

bool ExpandIfBlock(const std::string& input, std::int32_t selBeg, std::int32_t selEnd) {
  if (DuplicateLoopOpen()) return false;  // the line is collected, and expanded with its loop
  std::string statement = input;
  TrimLeft(statement);
  const std::string upper = UpperCase(statement);
  const LiftedLabelRange lifted;
  const LineExpansion line(selBeg, selEnd);

  bool header = false;
  bool negated = false;
  if (upper.starts_with("IF")) {
    CheckParenthesesBalance(statement);
    if (ErrorState != 0) return true;
    negated = upper.starts_with("IFNOT") && Followed(upper, 5);
    header = negated || (upper.size() > 2 && Followed(upper, 2));
  }
  if (header) {
    const std::int32_t n = ++IfBlockCount;
    IfBlockStack.push_back({n, false});
    const size_t then = upper.find(" THEN");
    const size_t after = then + 5;
    if (then == npos ||
        (after < statement.size() && statement[after] != ' ' && statement[after] != '{')) {
      ErrorState = ErrMissingThen;
      return true;
    }
    // The test inverted jumps to the ELSE part: IF c THEN becomes
    // IFNOT c THEN GOTO 30003.
    const size_t headEnd = std::min(after + 1, statement.size());
    std::string head = statement.substr(0, headEnd) + " GOTO " + std::to_string(IfElseLabel(n));
    if (negated) {
      head.erase(2, 3);
    } else {
      head.insert(2, "NOT");
    }
    if (!line.Compile(head)) return true;
    statement = TrimBlanks(statement.substr(headEnd));
  }

  if (!IfBlockStack.empty()) {
    IfBlockRec& block = IfBlockStack.back();
    const size_t elseAt = FindElse(statement);
    if (elseAt != npos) {
      block.HasElse = true;
      const std::string before = TrimBlanks(statement.substr(0, elseAt));
      if (!before.empty() && !line.Compile(before)) return true;
      if (!line.Compile("GOTO " + std::to_string(IfEndLabel(block.Number)))) return true;
      if (!line.CompileLabel(IfElseLabel(block.Number))) return true;
      const std::string rest = TrimBlanks(statement.substr(elseAt + 4));
      if (!rest.empty() && !line.Compile(rest)) return true;
      // An ELSE part on the ELSE line itself closes the block there.
      statement = rest.empty() ? std::string() : "ENDIF";
    } else if (header && !statement.empty()) {
      // A one-line IF.
      if (!line.Compile(statement)) return true;
      line.CompileLabel(IfElseLabel(block.Number));
      IfBlockStack.pop_back();
      return true;
    }
    if (IsEndIf(statement)) {
      const IfBlockRec closed = IfBlockStack.back();
      IfBlockStack.pop_back();
      line.CompileLabel(closed.HasElse ? IfEndLabel(closed.Number) : IfElseLabel(closed.Number));
      return true;  // whatever follows ENDIF on its line
    }
  }
  TrimLeft(statement);
  return statement.empty();
}

}  // namespace zol
