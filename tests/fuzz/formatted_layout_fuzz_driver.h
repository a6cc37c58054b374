// One fuzz input compiled as an Equations text (without solving) and every
// compiled equation laid out as formatted mathematics with the fixed fake
// metrics.  Shared by the libFuzzer target, the plain test that replays its
// corpus and the test over the model corpus.
//
// What must hold for every equation: the layout succeeds or ends with one of
// its error numbers, and every group head's box holds the drawn items of
// its group (the outermost head holds all of them), so no primitive moves a
// part without its head; and every Duplicate line of an unrolled
// loop is closed by its End.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model.h"
#include "tests/support/formatted_metrics_fake.h"
#include "windows/formatted/formatted_walk.h"

namespace zol::fuzz {

inline bool Holds(const TRect& outer, const TRect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

// The property of a laid-out list: every group head's box holds each drawn
// item of its group, and the outermost head all of them.  An empty list
// holds it.
inline bool HeadsHoldTheirItems(const ItemList& list) {
  if (list.empty()) return true;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].IsHead()) continue;
    const size_t end = i + 1 + static_cast<size_t>(std::max(list[i].GroupLength, 0));
    if (end > list.size()) return false;
    for (size_t k = i + 1; k < end; ++k)
      if (list[k].IsDrawn() && !Holds(list[i].Box, list[k].Box)) return false;
  }
  if (!list.front().IsHead()) return list.size() == 1;
  for (const SItemRec& item : list)
    if (item.IsDrawn() && !Holds(list.front().Box, item.Box)) return false;
  return true;
}

inline bool IsLayoutError(int error) {
  return error == 0 || error == 3 || error == 9 || error == 66 || error == 89 || error == 328 ||
         error == 331;
}

// Lays out every equation of the compiled model; false at the first that
// breaks the property (what tells which).
inline bool LayOutCompiledModel(std::string& what) {
  test::FakeFormattedMetrics metrics;
  FormattedLayout layout(metrics);
  const auto check = [&](EquationRec* eqn, FormatPassState& pass, std::int32_t routine) {
    ErrorState = 0;
    const ItemList list = doFormatEqn(layout, pass, *eqn, 0, routine);
    if (IsLayoutError(ErrorState) && HeadsHoldTheirItems(list)) return true;
    what = eqn->PEqn + " (error " + std::to_string(ErrorState) + ", code";
    for (std::int32_t k = 0; k < eqn->NPols && k < static_cast<std::int32_t>(eqn->PolArray.size());
         ++k)
      what += " " + std::to_string(eqn->PolArray[static_cast<size_t>(k)]);
    what += ")";
    return false;
  };
  for (size_t b = 0; b < BlockList.size(); ++b) {
    if (!BlockList[b]) continue;
    CurrentBlock = BlockList[b];
    FormatPassState pass;
    for (EquationRec* eqn = BlockList[b]->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
      for (EquationRec* line : ShownLines(*eqn))
        if (!check(line, pass, 0)) return false;
    if (pass.DuplicateLevel != 0) {
      what = "a Duplicate line without its End";
      return false;
    }
  }
  CurrentBlock = MainBlock;
  for (size_t f = 1; f < UserFunctions.size(); ++f) {
    if (!UserFunctions[f]) continue;
    FormatPassState pass;
    for (EquationRec* eqn = UserFunctions[f]->FirstEqnHndl.get(); eqn; eqn = eqn->NextEqn)
      if (!check(eqn, pass, static_cast<std::int32_t>(f))) return false;
  }
  ErrorState = 0;
  return true;
}

// Compiles the text as the Check command does; true when it compiled.
inline bool CompileText(const std::string& text) {
  EquationsText = text;
  ErrorState = 0;
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  const bool compiled = ErrorState == 0;
  ErrorState = 0;
  return compiled;
}

inline void RunFormattedLayoutInput(const std::uint8_t* data, std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n') {
      text += "\r\n";
    } else if (c != '\r') {
      text += c;
    }
  }
  if (!CompileText(text)) return;
  std::string what;
  if (!LayOutCompiledModel(what)) std::abort();
}

}  // namespace zol::fuzz
