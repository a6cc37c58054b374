/*
 * Carries out the Debug window's commands on the equations text, the Residuals window and the
 * model. The jumps into the text work out a byte range and hand it to SelectInEquations, which
 * clamps it and sets the selection. These commands run as lambdas inside RunWindowCommand, named
 * as reading or changing the model, and those that answer return its result. The last two
 * functions run outside it and prepare what a dialog is opened on, from variable numbers that
 * start at 1.
 */
#include "windows/debug/debug_commands.h"

#include <algorithm>
#include <cctype>

#include "core/alerts.h"
#include "core/integral_term.h"
#include "core/equations_text.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_disposal.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/window_commands.h"
#include "core/windows/equations_window.h"
#include "core/windows/residuals_window.h"
#include "windows/debug/debug_listing.h"
#include "windows/residuals/residual_text.h"

namespace zol {

namespace {

inline constexpr std::size_t MaxSearchedName = 30;

// Bytes from 0x80 up count as part of a name, so a match next to an accented letter is not a whole
// word. The cast is needed because isalnum is undefined for negative char values.
bool NameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Selects the bytes from start up to (not with) stop in the Equations
// window, shown in front, with the selection scrolled into view.
void SelectInEquations(std::int32_t start, std::int32_t stop) {
  const auto size = static_cast<std::int32_t>(EquationsText.size());
  // start is clamped first because it is the lower bound for stop, and std::clamp needs its bounds
  // in order. A stop before start thus gives an empty selection at start.
  start = std::clamp(start, 0, size);
  stop = std::clamp(stop, start, size);
  EquationsTextLines lines;
  // The window's selection runs to one before its end argument.
  WindowOf<EquationsWindow>().ShowErrorPlace(start, stop + 1, lines.LineFromChar(start) + 1);
}

// The start of the line (from 0) and of the one after it.
std::pair<std::int32_t, std::int32_t> LineBounds(std::int32_t line) {
  EquationsTextLines lines;
  return {lines.LineStart(line), lines.LineStart(line + 1)};
}

}  // namespace

void DebugWindowReleased(DebugModeType mode) {
  // Check Units lists a good compilation, so its model stays.
  if (mode == DebugModeType::ChkUnitsMode) return;
  RunWindowCommand(CommandEffect::ChangesModel, [] { ClearCompiledModel(1); });
}

bool SelectEquationsLine(std::int32_t position) {
  return RunWindowCommand(CommandEffect::ReadsModel, [&] {
    EquationsTextLines lines;
    // A negative position counts as 0, the first line.
    const auto [start, stop] = LineBounds(lines.LineFromChar(std::max(position, 0)));
    SelectInEquations(start, stop);
  });
}

bool JumpToVariableInEquations(std::int32_t line, const std::string& name) {
  return RunWindowCommand(CommandEffect::ReadsModel, [&] {
    // line counts from 1 and LineBounds from 0; a line below 1 is taken as the first.
    const auto [start, stop] = LineBounds(std::max(line, 1) - 1);
    const std::string wanted = UpperCase(name.substr(0, MaxSearchedName));
    // An empty name would match at every position, so it goes straight to selecting the line.
    if (!wanted.empty()) {
      // Offsets found in this copy are used on EquationsText itself, so UpperCase must keep every
      // byte in its place.
      const std::string text = UpperCase(EquationsText);
      for (std::size_t at = text.find(wanted, static_cast<std::size_t>(start));
           at != std::string::npos; at = text.find(wanted, at + 1)) {
        const std::size_t end = at + wanted.size();
        // Searching T in "T1=T+2", the hit at 0 is dropped because 1 follows it; the one at 3
        // stands between = and +, so bytes 3 up to 4 are selected.
        const bool wordStart = at == 0 || !NameCharacter(text[at - 1]);
        const bool wordEnd = end >= text.size() || !NameCharacter(text[end]);
        if (wordStart && wordEnd) {
          SelectInEquations(static_cast<std::int32_t>(at), static_cast<std::int32_t>(end));
          return;
        }
      }
    }
    SelectInEquations(start, stop);
  });
}

bool JumpToEquationText(const EquationRec& eqn) {
  return RunWindowCommand(CommandEffect::ReadsModel,
                          [&] { SelectInEquations(eqn.SelBeg, eqn.SelEnd); });
}

bool ShowResidualsWindow() {
  return RunWindowCommand(CommandEffect::ReadsModel, [] {
    ResidualsWindow& residuals = WindowOf<ResidualsWindow>();
    residuals.Show();
    residuals.BringToFront();
  });
}

bool JumpToResidualsRow(const EquationRec& eqn) {
  return RunWindowCommand(CommandEffect::ReadsModel, [&] {
    ShowResidualsWindow();
    WindowOf<ResidualsWindow>().FindEqn(&eqn);
  });
}

bool DisableUnitChecking(EquationRec& eqn) {
  return RunWindowCommand(CommandEffect::ChangesModel, [&] {
    eqn.DoCheckUnits = false;
    std::string text = eqn.PEqn;
    // One leading ~ is left out of the listed text, so "~x=y" is stored as "x=y"; a text left
    // empty is stored as one blank.
    if (!text.empty() && text[0] == '~') text.erase(0, 1);
    if (text.empty()) text = " ";
    // An equation text already in the list is not added twice.
    if (std::find(UncheckedEquations.begin(), UncheckedEquations.end(), text) ==
        UncheckedEquations.end())
      UncheckedEquations.push_back(text);
    DocumentSaved = false;
  });
}

VariableInfoRequest ConstrainedVariableInfo(const BlockRec& shownBlock, const BlockRec& varBlock,
                                            std::int32_t varNo) {
  VariableInfoRequest request;
  request.BlockTag = shownBlock.Tag;
  request.VarNo = varNo;
  // For a number outside the block the request keeps the shown block's tag and column 3.
  if (varNo < 1 || static_cast<std::size_t>(varNo) >= varBlock.Variable.size()) return request;
  const VariableRec& var = *varBlock.Variable[varNo];
  // A local name carries the number of its block.
  if (!var.Name.empty() && var.Name[0] == '@') {
    const std::size_t slash = var.Name.find('\\');
    // For "@12\x" the backslash is at 3, so two characters from 1 give "12" and BlockTag becomes
    // 12. With no backslash digits is empty and the shown block's tag stays.
    const std::string digits = var.Name.substr(1, slash == std::string::npos ? 0 : slash - 1);
    if (!digits.empty() &&
        std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
      request.BlockTag = std::stoi(digits);
  }
  // A value at or below the lower limit, within the tolerance, selects column 2, even if it also
  // meets the upper one; any other value selects 3.
  request.Column = var.Value <= var.Lower + DebugLimitTolerance ? 2 : 3;
  return request;
}

std::vector<std::int32_t> EquationUnitVariables(const BlockRec& block, const EquationRec& eqn) {
  std::vector<std::int32_t> refs = EquationVariableReferences(eqn);
  // The integral terms come first in the references; the code's go first here.
  std::size_t integrals = 0;
  for (const IntegralTerm* term = eqn.FirstIntegral; term; term = term->Next) ++integrals;
  // With two integral terms, {7, 8, 2, 3} becomes {2, 3, 7, 8}. The references must hold at least
  // as many entries as there are terms.
  std::rotate(refs.begin(), refs.begin() + static_cast<std::ptrdiff_t>(integrals), refs.end());
  std::vector<std::int32_t> vars;
  for (std::int32_t v : refs) {
    if (v < 1 || static_cast<std::size_t>(v) >= block.Variable.size()) continue;
    // Keeps the first occurrence of a number, which preserves the order made by the rotation.
    if (std::find(vars.begin(), vars.end(), v) != vars.end()) continue;
    if (block.Variable[v]->Name.rfind('@', 0) == 0) {
      ShowAlert(GetMessageText(MsgModuleVariableUnits), AlertInformation, false);
      // One local variable empties the whole answer, including numbers already collected.
      return {};
    }
    vars.push_back(v);
  }
  return vars;
}

}  // namespace zol
