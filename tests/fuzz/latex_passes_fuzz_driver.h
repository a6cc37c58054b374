// One fuzz input through every LaTeX rewriting pass alone, then through the
// passes in the order the line writer runs them for an equation (math mode)
// and for a comment (text mode).  Shared
// by the libFuzzer target and the plain test that replays its corpus.
//
// The first byte picks the decimal convention (bit 0: decimal comma); the
// rest is the line.  A user Function "f", an external function "EXTF" and an
// external procedure "EXTP" exist, so that their calls are rewritten too.
//
// Bound on growth: no pass and no pipeline may write more than
// LatexGrowthFactor times its input's length plus LatexGrowthAllowance
// characters.  The largest growth per character is a chain of quotients:
// each "/" of "////" becomes "{\frac ...}{  }", 12 characters a slash in the
// math pipeline (the most measured over the corpus and over long runs of
// every construct); the other passes add a few marks around what is there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model.h"
#include "reports/latex_call_passes.h"
#include "reports/latex_line_writer.h"
#include "reports/latex_name_passes.h"
#include "solver/external_routines.h"
#include "tests/fuzz/flag_byte.h"

namespace zol::fuzz {

inline constexpr std::size_t LatexGrowthFactor = 20;
inline constexpr std::size_t LatexGrowthAllowance = 1024;

inline void CheckLatexGrowth(const std::string& input, const std::string& output) {
  if (output.size() > LatexGrowthFactor * input.size() + LatexGrowthAllowance) std::abort();
}

// The passes of an equation line as the line writer runs them, after its
// own first steps.
inline std::string MathLinePasses(std::string line, const LatexLineContext& context) {
  LatexLineState state;
  state.Context = context;
  line = TranslateFactorial(line, context);
  line = ProtectSpecialChars(line, ProtectDirection::Protect);
  return zol::LatexMathPipeline(line, state);
}

// The passes of a comment line as the line writer runs them.
inline std::string CommentLinePasses(std::string line, const LatexLineContext& context) {
  line = TranslateFactorial(line, context);
  line = ProtectSpecialChars(line, ProtectDirection::Protect);
  return zol::LatexTextPipeline(line, context);
}

inline void DeclareLatexFuzzRoutines() {
  auto routine = std::make_unique<UserFunctionRec>();
  routine->Name = "f";
  routine->UCName = "F";
  if (UserFunctions.size() < 2) UserFunctions.resize(2);
  UserFunctions.Replace(1, std::move(routine));
  NUserFunctions = 1;
  ExternalFunctions.assign(1, {});
  ExternalFunctions[0].Name = "EXTF";
  ExternalProcedures.assign(1, {});
  ExternalProcedures[0].Name = "EXTP";
}

inline void RunLatexPassesInput(const std::uint8_t* data, std::size_t size) {
  const auto [flags, line] = SplitFlagByte(data, size);
  const LatexLineContext context =
      flags & 1 ? MakeLatexLineContext(',', ';') : MakeLatexLineContext('.', ',');
  DeclareLatexFuzzRoutines();
  using Pass = std::function<std::string(const std::string&)>;
  const std::vector<Pass> passes = {
      [](const std::string& s) { return ProtectSpecialChars(s, ProtectDirection::Protect); },
      [](const std::string& s) { return ProtectSpecialChars(s, ProtectDirection::Restore); },
      [&](const std::string& s) { return TranslateGreekNames(s, LatexMode::Math, context); },
      [&](const std::string& s) { return TranslateGreekNames(s, LatexMode::Text, context); },
      [&](const std::string& s) { return TranslateSuperscripts(s, LatexMode::Math, '^', context); },
      [&](const std::string& s) { return TranslateSuperscripts(s, LatexMode::Text, '|', context); },
      TranslatePrimes,
      [&](const std::string& s) {
        return TranslateAccent(s, "_dot", "\\dot ", LatexMode::Text, context);
      },
      EscapeDollarBeforeBrace,
      [](const std::string& s) { return TranslateSubscripts(s, LatexMode::Math); },
      [](const std::string& s) { return TranslateSubscripts(s, LatexMode::Text); },
      [&](const std::string& s) { return TranslateArrayIndices(s, context); },
      [&](const std::string& s) { return SpaceArgumentSeparators(s, context); },
      [&](const std::string& s) { return TranslateExponentNumbers(s, false, context); },
      [&](const std::string& s) { return TranslateExponentNumbers(s, true, context); },
      [&](const std::string& s) { return MarkLongNames(s, context); },
      TranslateDerivativeNames,
      [](const std::string& s) { return TranslateRingA(s, LatexMode::Math); },
      [&](const std::string& s) { return TranslateNamedArguments(s, context); },
      [](const std::string& s) { return TranslateColumnHeading(s, 255, LatexMode::Math); },
      [](const std::string& s) { return SubscriptInText(s, 255); },
      [&](const std::string& s) { return TranslateFactorial(s, context); },
      [&](const std::string& s) { return TranslateConvert(s, context); },
      [&](const std::string& s) { return TranslateFractions(s, context); },
      [&](const std::string& s) { return TranslateFunctionNames(s, context); },
      [&](const std::string& s) { return TranslatePropertyNames(s, context); },
      [&](const std::string& s) {
        bool rewrote = false;
        return TranslateIntegral(s, context, rewrote);
      },
      [&](const std::string& s) { return TranslateSumProduct(s, "SUM", context); },
      StripRootParentheses,
      [&](const std::string& s) { return MathLinePasses(s, context); },
      [&](const std::string& s) { return CommentLinePasses(s, context); },
  };
  for (const Pass& pass : passes) CheckLatexGrowth(line, pass(line));
}

}  // namespace zol::fuzz
