/*
 * Builds the clipboard text for the tab with a given caption: a heading, then one "name=value"
 * line per variable, each ended by CR LF. SolutionClipboardText chooses the part, which gathers a
 * list of variables or routine parameters and formats it. A selection changes both steps: the
 * heading is dropped and unselected entries are left out. For variables a negative Show marks the
 * selection, for parameters the Selected flag.
 */
#include "windows/solution/solution_copy.h"

#include <functional>
#include <vector>

#include "core/model.h"
#include "core/module_local_names.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "windows/solution/key_variables.h"
#include "windows/solution/solution_texts.h"
#include "windows/solution/uncertainty_results.h"

namespace zol {

namespace {

// A number is followed by a space even when its units text is empty.
std::string ValueOf(const VariableRec& v) {
  if (v.isStringVar) return VariableValueText(v);
  return ValueToText(v.DisplayF, v.Value) + " " + UnitsText(v.Units);
}

// The variables of one section, in alphabetical order: a Module call's "@"
// variables (call above 0), else the names without "@"; on the Uncertainty
// Results tab only the measured and calculated ones.
std::vector<const VariableRec*> SectionVariables(const BlockRec& block, int moduleBlock, int call,
                                                 bool uncertainty = false) {
  std::vector<const VariableRec*> listed;
  // AlphaVar is read from index 1, and the loop also stops at the vector's end should NAlphaVar be
  // larger. Numbers outside 1 to NVars are skipped.
  for (int i = 1; i <= block.NAlphaVar && i < static_cast<int>(block.AlphaVar.size()); ++i) {
    const std::int32_t n = block.AlphaVar[static_cast<std::size_t>(i)];
    if (n < 1 || n > block.NVars) continue;
    std::int32_t ucNo = -1;
    if (uncertainty && !UncertaintyMember(n, ucNo)) continue;
    const VariableRec& v = *block.Var(n);
    const bool local = !v.Name.empty() && v.Name[0] == '@';
    if (call > 0) {
      // With ShowLocal off a Module call lists nothing, which also ends the loop over calls in
      // BlockPart.
      if (!local || !FormatInfo.ShowLocal) continue;
      int b = 0;
      int c = 0;
      ModuleCallOf(v.Name, b, c);
      if (b != moduleBlock || c != call) continue;
    } else if (local) {
      continue;
    }
    if (block.UseArrayTable && !v.Name.empty() && v.Name.back() == ']') continue;
    listed.push_back(&v);
  }
  // Tested after the filters above, so a selection elsewhere in the block does not narrow this
  // section.
  bool anySelected = false;
  for (const VariableRec* v : listed) anySelected = anySelected || v->Show < 0;
  if (!anySelected) return listed;
  std::vector<const VariableRec*> selected;
  // The last digit of Show must not be 0 either: -12 is copied, -10 is not.
  for (const VariableRec* v : listed)
    if (v->Show < 0 && std::abs(v->Show) % 10 != 0) selected.push_back(v);
  return selected;
}

// An empty list answers false, so Section then writes its heading alone.
bool AnySelected(const std::vector<const VariableRec*>& listed) {
  for (const VariableRec* v : listed)
    if (v->Show < 0) return true;
  return false;
}

// One section: its heading unless some variable is selected, then a line
// per variable, followed by what more suffix gives for it.
std::string Section(const std::vector<const VariableRec*>& listed, const std::string& heading,
                    const std::function<std::string(const VariableRec&)>& suffix = {}) {
  std::string text;
  if (!AnySelected(listed)) text += heading + "\r\n";
  for (const VariableRec* v : listed)
    text += LocalNameDisplay(v->Name) + "=" + ValueOf(*v) + (suffix ? suffix(*v) : "") + "\r\n";
  return text;
}

// The measured and calculated variables, each with its uncertainty.
std::string UncertaintyPart() {
  // The list holds pointers but UncertaintyText wants a number, so the number is found by address.
  // This works because the listed pointers come from MainBlock itself.
  const auto uncertainty = [](const VariableRec& v) {
    for (std::int32_t n = 1; n <= MainBlock->NVars; ++n)
      if (MainBlock->Var(n) == &v) return UncertaintyText(n);
    return std::string();
  };
  return Section(SectionVariables(*MainBlock, 0, 0, UncertaintyResultsShown()),
                 UncertaintyResultsCaption, uncertainty);
}

std::string BlockPart(const BlockRec& block, std::int32_t blockNo) {
  if (&block == MainBlock)
    return Section(SectionVariables(block, 0, 0), "Variables in " + block.Name);
  if (!block.AppendtoMain)
    return Section(SectionVariables(block, 0, 0), "Local variables in " + block.Name);
  // A Module: one section per call, in the main block.
  std::string text;
  // Calls are numbered from 1, and the first one with an empty list ends the loop.
  for (int call = 1;; ++call) {
    const std::vector<const VariableRec*> listed = SectionVariables(*MainBlock, blockNo, call);
    if (listed.empty()) break;
    std::string heading = "Local variables in " + block.Name + "\\" + std::to_string(call);
    // The statements are stored from 0, so call 1 takes element 0; when the list is too short the
    // heading goes without one.
    if (call - 1 < static_cast<int>(block.CallStatementList.size()))
      heading += "  (" + block.CallStatementList[static_cast<std::size_t>(call - 1)] + ")";
    if (call > 1) text += "\r\n";
    text += Section(listed, heading);
  }
  return text;
}

// The key variables in key order, each line followed by a tab and its
// comment when it has one.
std::string KeyVariablesPart() {
  // numbers runs parallel to listed, since the comment is looked up by variable number. Unselected
  // variables are therefore skipped while writing, not removed from one list.
  std::vector<const VariableRec*> listed;
  std::vector<std::int32_t> numbers;
  for (int i = 1; i <= KeyVarCount && i < static_cast<int>(KeyVarList.size()); ++i) {
    const std::int32_t n = KeyVarList[static_cast<std::size_t>(i)];
    if (n < 1 || n > MainBlock->NVars) continue;
    listed.push_back(MainBlock->Var(n));
    numbers.push_back(n);
  }
  const bool anySelected = AnySelected(listed);
  std::string text = anySelected ? std::string() : std::string(KeyVariablesCaption) + "\r\n";
  for (std::size_t k = 0; k < listed.size(); ++k) {
    const VariableRec& v = *listed[k];
    if (anySelected && (v.Show >= 0 || std::abs(v.Show) % 10 == 0)) continue;
    text += LocalNameDisplay(v.Name) + "=" + ValueOf(v);
    if (const std::string comment = KeyVariableComment(numbers[k]); !comment.empty())
      text += "\t" + comment;
    text += "\r\n";
  }
  return text;
}

std::string RoutinePart(const UserFunctionRec& routine) {
  std::vector<const ParRec*> listed;
  bool anySelected = false;
  // A pass of its own, because the filter below depends on whether any parameter in the whole
  // chain is selected.
  for (const ParRec* p = routine.FirstParHndl; p != nullptr; p = p->next)
    anySelected |= p->Selected;
  for (const ParRec* p = routine.FirstParHndl; p != nullptr; p = p->next) {
    // A selected parameter is copied even without a value; with no selection, those without a
    // value are left out.
    if (anySelected ? !p->Selected : (p->Value == UnsetValue || p->Value == LocalUnsetValue))
      continue;
    listed.push_back(p);
  }
  std::string text;
  if (!anySelected)
    text += "Local variables in " + std::string(routine.NOuts > 0 ? "PROCEDURE " : "FUNCTION ") +
            routine.Name + "\r\n";
  for (const ParRec* p : listed) {
    // A temporary record lets VariableValueText format a parameter; fields other than these three
    // keep their defaults.
    VariableRec shown;
    shown.Value = p->Value;
    shown.DisplayF = p->DisplayF;
    shown.isStringVar = p->IsStringVar;
    text += p->Name + "=" + VariableValueText(shown) + "\r\n";
  }
  return text;
}

}  // namespace

std::string SolutionClipboardText(const std::string& caption, int tabIndex) {
  if (MainBlock == nullptr) return {};
  // These two captions are tested before tabIndex, which would otherwise send an index of 0 to the
  // main block.
  if (caption == KeyVariablesCaption) return KeyVariablesPart();
  if (caption == UncertaintyResultsCaption) return UncertaintyPart();
  std::string text;
  const bool main = caption == "Main" || caption == "Solution" || tabIndex <= 0;
  if (main) text += BlockPart(*MainBlock, 0);
  // There is no early exit, so every block with this name adds its part.
  for (std::size_t b = 1; b < BlockList.size() && !main; ++b)
    if (BlockList[b] != nullptr && BlockList[b] != MainBlock && BlockList[b]->Name == caption)
      text += BlockPart(*BlockList[b], static_cast<std::int32_t>(b));
  // Routine locals follow any block text found above; a caption that matches nothing gives an
  // empty string.
  if (FormatInfo.ShowLocal && tabIndex > 0)
    if (const std::int32_t n = RoutineShown(caption); n > 0)
      text += RoutinePart(*UserFunctions[static_cast<std::size_t>(n)]);
  return text;
}

bool CopySolutionText(const std::string& caption, int tabIndex) {
  return UI().CopyTextToClipboard(SolutionClipboardText(caption, tabIndex), true);
}

}  // namespace zol
