/*
 * Turns the state of the Diagram window's controls and input items into statements for the set-up
 * pass. CollectDiagramInputs empties the shared list, then goes through the buttons, check boxes,
 * radio groups and input items in that order. All statements but those of a drop-down entry pass
 * through AddDiagramInputLine, which drops text that cannot be a statement and decides at which
 * end of the list a line goes. Numbers are written from a variable's HoldValue, while string
 * variables get their value here and add no assignment line.
 */
#include "diagram/diagram_input_lines.h"

#include <algorithm>
#include <cmath>

#include "core/check_summary.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/windows/diagram_window.h"
#include "diagram/diagram_items.h"
#include "diagram/drop_down_entries.h"

namespace zol {

std::deque<DiagramInputLine> DiagramInputLines;
bool DiagramUpdateOnly = false;

namespace {

void ForgetDiagramInputLines() {
  DiagramInputLines.clear();
  DiagramUpdateOnly = false;
}
ZOL_RESET_HOOK(ForgetDiagramInputLines)

bool HasValue(Extended value) { return value != UnsetGuess && value != UnsetValue; }

// An input item takes part when its hide variable shows at most 0.001, or,
// without a value there, when it is not hidden.
bool TakesPart(const DiagramTextRec& item) {
  // The hide variable's value overrides the Hidden flag: with 0.0005 the item takes part and with
  // 1 it does not, whatever Hidden says.
  Extended hide = 0;
  if (ShownHideValue(item.HideVarNo, hide)) return std::fabs(hide) <= 0.001L;
  return !item.Hidden;
}

void AddCommandLines(const CommandLines& lines) {
  for (const std::string& line : lines) AddDiagramInputLine(line, -1);
}

// The statements of the check boxes and radio groups in their current state.
// Load buttons name their file in their variable; link buttons that open
// a lookup file name it in a string variable called after their caption.
void CollectButtonStatements() {
  constexpr std::int32_t LookupLink = 6;
  constexpr std::size_t MaxCaptionName = 29;
  for (const auto& button : Diagram.ButtonList) {
    const std::string file = "'" + button->LinkButtonFileName + "'";
    if (button->ButtonType == TButtonType::LoadBButton && ValidMainVarNo(button->LinkButtonNo))
      AddDiagramInputLine(MainBlock->Variable[button->LinkButtonNo]->Name + "=" + file, -1);
    if (button->ButtonType == TButtonType::LinkBButton && button->LinkButtonNo == LookupLink) {
      // Blanks inside the caption become underscores and at most 29 characters stay before the
      // "$": the caption "Steam data" with the file t.lkt gives Steam_data$='t.lkt'.
      std::string name = TrimBlanks(button->Caption);
      std::replace(name.begin(), name.end(), ' ', '_');
      AddDiagramInputLine(name.substr(0, MaxCaptionName) + "$=" + file, -1);
    }
  }
}

void CollectControlStatements() {
  for (const auto& box : Diagram.CheckButtonList) {
    if (DiagramUpdateOnly && !box->ExecuteonChange) continue;
    AddCommandLines(box->Checked ? box->DoWhenChecked : box->DowhenNotChecked);
  }
  for (const auto& group : Diagram.RadioGroupList) {
    if (DiagramUpdateOnly && !group->ExecuteonChange) continue;
    const std::int32_t chosen = group->ItemIndex;
    // A chosen button without a command list adds nothing. The test for a negative index must come
    // before the cast, which would turn -1 into a huge index.
    if (chosen >= 0 && chosen < static_cast<std::int32_t>(group->DowhenChecked.size()))
      AddCommandLines(group->DowhenChecked[static_cast<std::size_t>(chosen)]);
  }
}

// A drop-down item takes its chosen entry, whose statements after "//"
// join the lines.
void ChosenEntryStatements(DiagramTextRec& item) {
  const DiagramDropDown& list = *item.DropDown;
  if (list.ItemIndex < 0 || list.ItemIndex >= static_cast<std::int32_t>(list.Entries.size()))
    return;
  // The text must be set before it is interned: Value here, and the string variable's value in
  // CollectDiagramInputs, are both taken from theText.
  item.SetText(list.ChosenText());
  item.Value = InternString(item.theText);
  // These statements join at the end as they stand, without AddDiagramInputLine's test and without
  // moving ".HIDE" lines to the front.
  for (const std::string& statement : DropDownEntryStatements(list.ChosenText()))
    DiagramInputLines.push_back({statement, -1});
}

}  // namespace

bool ShownHideValue(std::int32_t varNo, long double& value) {
  // When the result is false, value is left as the caller set it.
  if (!ValidMainVarNo(varNo)) return false;
  const VariableRec& var = *MainBlock->Variable[varNo];
  if (HasValue(var.Value)) {
    value = var.Value;
    return true;
  }
  if (!HasValue(var.HoldValue)) return false;
  value = var.HoldValue;
  return true;
}

void AddDiagramInputLine(const std::string& statement, std::int32_t hideVarNo) {
  if (statement.empty()) return;
  // The upper-cased copy serves the tests only; the statement is stored as it was written.
  const std::string upper = UpperCase(statement);
  const bool hides = upper.find(".HIDE") != std::string::npos;
  const bool candidate = upper.find('=') != std::string::npos || hides ||
                         upper.find(".SHOW") != std::string::npos ||
                         upper.find("CALL") != std::string::npos || upper[0] == '$';
  if (!candidate) return;
  // A later ".HIDE" line goes before the earlier ones: a=1, b.hide=1 and c.hide=1, added in this
  // order, end up as c.hide=1, b.hide=1, a=1.
  if (hides && !DiagramInputLines.empty()) {
    DiagramInputLines.push_front({statement, hideVarNo});
  } else {
    DiagramInputLines.push_back({statement, hideVarNo});
  }
}

void CollectDiagramInputs(DiagramStringInputs& strings) {
  // Emptied before the test below, so that a hidden window does not leave the lines of an earlier
  // collection behind.
  DiagramInputLines.clear();
  if (!UseDiagramInput || !WindowOf<DiagramWindow>().IsVisible()) return;
  CollectButtonStatements();
  CollectControlStatements();
  std::int32_t stringsSet = 0;
  for (const auto& entry : Diagram.TextList) {
    DiagramTextRec& item = *entry;
    if (item.TextType != DiagTextType::inputvar || !TakesPart(item)) continue;
    // An item whose variable is not one of the main block's stays unused.
    if (!ValidMainVarNo(item.VarNo)) continue;
    VariableRec& var = *MainBlock->Variable[item.VarNo];
    // A negative InUse marks a variable that is already known. The string branch below sets it to
    // -1, so a second input item of the same string variable ends here as well.
    if (var.InUse < 0) {
      MainBlock->LastEqnHndl = nullptr;
      SetError(ErrDiagramResetsVariable, var.Name);
      return;
    }
    if (item.DropDown) ChosenEntryStatements(item);
    if (var.isStringVar) {
      item.Value = InternString(item.theText);
      var.Value = item.Value;
      strings.StringVariableSet(item.VarNo);
      var.InUse = -1;
      ++stringsSet;
      continue;
    }
    // An item whose variable holds no number adds no assignment, though the statements of its
    // drop-down entry have already joined the list.
    if (!HasValue(var.HoldValue)) continue;
    AddDiagramInputLine(var.Name + "=" + RoundTripText(var.DisplayF, var.HoldValue),
                        item.HideVarNo);
  }
  // Five lines and two string variables set give 7.
  DiagramInputCount = static_cast<std::int32_t>(DiagramInputLines.size()) + stringsSet;
}

}  // namespace zol
