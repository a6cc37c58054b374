// Runs every case of tests/fixtures/statements.golden: compiles the
// statements in a fresh model and compares what was made, rendered as text.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "compiler/compile_state.h"
#include "compiler/routine_statements.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "tests/support/code_text.h"
#include "tests/support/compile_statement.h"
#include "tests/support/fixture.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

struct GoldenCase {
  int line = 0;
  std::string context;
  std::vector<std::string> statements;
  std::string expected;
};

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(TrimBlanks(text.substr(from, at - from)));
    from = at + separator.size();
  }
  parts.push_back(TrimBlanks(text.substr(from)));
  return parts;
}

std::vector<GoldenCase> ReadCases() {
  std::ifstream file(test::FixturePath("statements.golden"));
  std::vector<GoldenCase> cases;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (TrimBlanks(line).empty() || TrimBlanks(line)[0] == '#') continue;
    const std::vector<std::string> fields = Split(line, " | ");
    if (fields.size() != 3) {
      ADD_FAILURE() << "malformed line " << number << ": " << line;
      continue;
    }
    cases.push_back({number, fields[0], Split(fields[1], " ;; "), fields[2]});
  }
  return cases;
}

bool HasWord(const std::string& context, const std::string& word) {
  std::istringstream words(context);
  for (std::string w; words >> w;) {
    if (w == word) return true;
  }
  return false;
}

// Every equation reachable through the chain, the IF targets included, in
// the order they were made.
void CollectEquations(EquationRec* eqn, std::vector<EquationRec*>& out) {
  for (; eqn; eqn = eqn->NextEqn) {
    if (std::find(out.begin(), out.end(), eqn) != out.end()) return;
    out.push_back(eqn);
    if (eqn->TestHndl) {
      CollectEquations(eqn->TestHndl->ThenEqnHndl, out);
      CollectEquations(eqn->TestHndl->ElseEqnHndl, out);
    }
  }
}

std::string Render(bool asText) {
  EquationRec* first = UserFunctions[1] ? UserFunctions[1]->FirstEqnHndl : MainBlock->FirstEqnHndl;
  std::vector<EquationRec*> equations;
  CollectEquations(first, equations);
  std::stable_sort(
      equations.begin(), equations.end(),
      [](const EquationRec* a, const EquationRec* b) { return a->SelBeg < b->SelBeg; });
  std::string out;
  for (const EquationRec* eqn : equations) {
    if (!out.empty()) out += " ; ";
    if (eqn->EqnLabel != 0) out += "L" + std::to_string(eqn->EqnLabel) + ":";
    const std::string body = asText ? eqn->PEqn : test::CodeText(*eqn);
    if (eqn->EqnLabel != 0 && !body.empty()) out += " ";
    out += body;
  }
  if (ErrorState != 0) {
    if (!out.empty()) out += " ";
    out += "error " + std::to_string(ErrorState);
    const std::string parameter = ErrorState == ErrPreparedText ? ErrorMessageText : ErrorArgs[1];
    if (!parameter.empty()) out += " [" + parameter + "]";
  }
  return out;
}

TEST(StatementGolden, EveryCaseCompilesAsWritten) {
  const std::vector<GoldenCase> cases = ReadCases();
  ASSERT_FALSE(cases.empty());
  for (const GoldenCase& c : cases) {
    ResetAllGlobalState();
    test::LoadShippedUnitsTable();
    SetUpPassNo = HasWord(c.context, "pass1") ? 1 : 2;
    FormatInfo.AllowEqual = !HasWord(c.context, "strict");
    MainBlock->doComplex = HasWord(c.context, "complex");
    const bool function = HasWord(c.context, "fn");
    if (function) test::EnterFunction();
    const bool setUp = HasWord(c.context, "setup");
    std::int32_t position = 0;
    for (const std::string& statement : c.statements) {
      // Each statement gets its own editor positions, so the rendering keeps
      // the order of the text.
      StatementSelBeg = position;
      StatementSelEnd = position + 99;
      SetUpLineNo = c.line;
      if (!setUp || !CompileRoutineStatement(statement, position, position + 99))
        CompileStatement(statement, position, position + 99, c.line);
      position += 100;
      if (ErrorState != 0) break;
    }
    if (setUp && !function) CloseRoutineLeftOpen(true);
    EXPECT_EQ(c.expected, Render(HasWord(c.context, "text")))
        << "statements.golden line " << c.line << ": " << c.statements.back();
  }
}

}  // namespace
}  // namespace zol
