// OK and Apply of the Variable Information dialog: what cannot be done cell
// by cell.  Key marks removed in the dialog are cleared, units typed by hand
// lose their automatic mark, an array's first element passes its changes on
// to the other elements, and changed names are checked, confirmed and carried
// into the Equations text and the Diagram window's items.
#include <algorithm>

#include "compiler/comments.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "core/window_places.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/plot_window.h"
#include "tables/arrays_tables.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/dialogs/var_info/var_info_lines.h"
#include "windows/dialogs/var_info/var_info_model.h"
#include "windows/dialogs/var_info/var_rename.h"

namespace zol {

namespace {

// The name up to and including "[" (the whole name when it has none).
std::string UpToBracket(const std::string& name) {
  const std::size_t open = name.find('[');
  return open == std::string::npos ? name : name.substr(0, open + 1);
}

// " in the main program" or " in Module M"; nothing with one block.
std::string RenamePlace(const BlockRec& block) {
  if (BlockList.size() <= 1) return {};
  if (block.Tag == 0) return " in the main program";
  const std::size_t tag = static_cast<std::size_t>(block.Tag);
  return " in Module " +
         (tag < BlockList.size() && BlockList[tag] != nullptr ? BlockList[tag]->Name : block.Name);
}

// The column of the shown Arrays table whose title names the array (prefix:
// the upper-case array name and "[") takes the array's format.  Filling the
// tables again keeps each column's format, so this is how a changed format
// reaches the table.
void SetArraysColumnForm(const std::string& prefix, const DecForm& form) {
  TableForm* window = TableWindows[ArraysKind];
  if (window == nullptr) return;
  for (TDataLink* link = window->FirstDataLink; link != nullptr; link = link->Next)
    if (UpToBracket(UpperCase(link->Title)) == prefix) {
      link->LForm = form;
      return;
    }
}

// A rename carried into the text is final at once: should a later name of
// the same OK be refused, Cancel keeps names and text in agreement.
void KeepName(VariableRec& kept, const VariableRec& now) {
  kept.Name = now.Name;
  kept.UCName = now.UCName;
}

void RefuseName(int message, const std::string& arg1, const std::string& arg2 = {}) {
  SetError(message, arg1, arg2);
  ShowAlert(GetMessageText(message), AlertError, true);
  ErrorState = 0;
}

}  // namespace

bool VarInfoModel::ApplyChanges(bool apply) {
  if (ErrCol >= 1 && !isEqn()) {
    PlaySoundNumber(FormatInfo.Sounds[1]);
    return false;
  }
  ErrRow = ErrCol = 0;
  const bool ctrl = UI().ModifierKeyDown(ModifierKey::Ctrl);
  EquationsWindow& equations = WindowOf<EquationsWindow>();
  const std::int32_t keptStart = equations.SelectionStart();
  equations.FreezeDrawing();
  bool renamed = false;
  bool ok = true;
  for (Backup& backup : BackupList) {
    if (backup.block == nullptr) continue;
    ok = ApplyBlock(backup, ctrl, renamed);
    if (!ok) break;
  }
  equations.ReleaseDrawing();
  equations.SetSelection(keptStart, 0);
  CurrentBlock = HoldBlockPtr;
  if (!ok) return false;
  FixArrayUnits(nullptr, ctrl);
  RefreshWindows(renamed);
  RecordVarInfoLines();
  CurrentBlock = HoldBlockPtr;
  DocumentSaved = false;
  // Renames made are final: a later Cancel keeps names and text in agreement.
  if (apply) KeepNamesInBackups();
  return true;
}

bool VarInfoModel::ApplyBlock(Backup& backup, bool ctrl, bool& renamed) {
  BlockRec& block = *backup.block;
  CurrentBlock = &block;
  bool allAnswer = false;
  if (!ctrl) FixArrayUnits(&block, ctrl);
  for (std::size_t ai = 0; ai < backup.variables.size(); ++ai) {
    const auto& [n, copy] = backup.variables[ai];
    if (n > block.NVars) continue;
    VariableRec& v = *block.Var(n);
    if (v.KeyVarNo < 0) v.KeyVarNo = 0;
    if (v.Units != copy.Units) v.AutoSetUnits = false;
    bool arrayRenamed = false;
    RenameRequest rename{copy.Name, v.Name, false};
    if (v.Name != copy.Name) {
      bool skip = false;
      // The row of a collapsed array renames the array: the new name is its
      // new base name, typed with or without "[]".
      if (!showArrays_ && IsArrayElementName(copy.Name)) {
        if (v.UCXTra < 1) continue;
        rename.arrayRename = true;
        rename.oldText = UpToBracket(copy.Name) + "]";
        rename.newText = UpToBracket(v.Name);
        if (rename.newText.back() != '[') rename.newText += '[';
        rename.newText += ']';
        if (rename.oldText == rename.newText) {
          v.Name = copy.Name;
          skip = true;
        }
      }
      if (!skip) {
        const std::string newName =
            rename.arrayRename ? rename.newText.substr(0, rename.newText.size() - 2) : v.Name;
        if (!NameIsFree(block, n, newName)) {
          RefuseName(ErrRenameTargetExists, copy.Name, v.Name);
          return false;
        }
        if (!IsLegalVariableName(rename.arrayRename ? newName : v.Name, ArgSeparator)) {
          RefuseName(ErrNotLegalVariableName, v.Name);
          return false;
        }
        const std::string what = rename.arrayRename ? "array " : "variable ";
        const std::string question = "Change every occurrence of " + what + rename.oldText +
                                     RenamePlace(block) + " to " + rename.newText + "?";
        int answer = mrYes;
        if (!allAnswer) answer = ShowAlert(question, AlertInformationYesNoAll, false);
        if (answer == mrAll) allAnswer = true;
        if (answer == mrYes || answer == mrAll || allAnswer) {
          if (rename.arrayRename) {
            rename.oldText.pop_back();  // the array name and "["
            rename.newText.pop_back();
            allAnswer = true;
            arrayRenamed = true;
          } else {
            RemoveVariableFromHash(block, n);
            v.UCName = UpperCase(v.Name);
            EnterVariableInHash(VarNameHashSlot(v.UCName), n);
          }
          CarryRename(block, rename);
          renamed = true;
          if (!rename.arrayRename) {
            KeepName(backup.variables[ai].second, v);
            continue;
          }
        } else {
          v.Name = copy.Name;
        }
      }
    }
    FixAllArrayElmts(block, copy, n, false, arrayRenamed, rename.newText, rename.oldText, ctrl);
    if (arrayRenamed) {
      const std::string oldPrefix = UpperCase(rename.oldText);
      for (auto& [k, kept] : backup.variables)
        if (k <= block.NVars && IsArrayElementName(kept.UCName) &&
            kept.UCName.starts_with(oldPrefix))
          KeepName(kept, *block.Var(k));
    }
  }
  return true;
}

bool VarInfoModel::NameIsFree(const BlockRec& block, std::int32_t n,
                              const std::string& newName) const {
  const std::string upper = UpperCase(newName);
  for (int i = 1; i <= block.NAlphaVar; ++i) {
    const std::int32_t other = block.AlphaVar[static_cast<std::size_t>(i)];
    if (other == n || block.Var(other)->Name.starts_with('@')) continue;
    const std::string& name = block.Var(other)->UCName;
    // A collapsed array is free when the array name is.
    if (name == upper || (IsArrayElementName(name) && UpToBracket(name) == upper + "["))
      return false;
  }
  return true;
}

void VarInfoModel::CarryRename(const BlockRec& block, const RenameRequest& rename) {
  WindowOf<DiagramWindow>().RenameVariableInItems(rename.oldText, rename.newText);
  EquationsWindow& equations = WindowOf<EquationsWindow>();
  std::string text;
  std::vector<HighlightRun> highlights;
  equations.GetContent(text, highlights);
  std::vector<CommentSpan> comments;
  for (const CommentInfoRec* c = FirstComment; c != nullptr; c = c->next)
    comments.push_back({ShiftedPosition(c->Start), ShiftedPosition(c->Stop)});
  const std::vector<std::size_t> found = RenameOccurrences(
      text, ShiftedPosition(block.StartPos), ShiftedPosition(block.EndPos), comments, rename);
  if (found.empty()) return;
  const std::int32_t delta = static_cast<std::int32_t>(rename.newText.size()) -
                             static_cast<std::int32_t>(rename.oldText.size());
  if (EquationsEditorLines* editor = equations.Editor()) {
    // From the last to the first, so that the positions stay where they are.
    for (auto at = found.rbegin(); at != found.rend(); ++at)
      editor->ReplaceRange(static_cast<int>(*at), static_cast<int>(rename.oldText.size()),
                           rename.newText);
  } else {
    equations.SetContent(ReplaceOccurrences(text, found, rename), highlights);
  }
  textEdits_.push_back({std::vector<std::int32_t>(found.begin(), found.end()), delta});
}

std::int32_t VarInfoModel::ShiftedPosition(std::int32_t position) const {
  // Each rename moves what lies behind its replacements, counted in the text
  // as it was before that rename.
  for (const TextEdits& edits : textEdits_) {
    const auto before = std::lower_bound(edits.at.begin(), edits.at.end(), position);
    position += static_cast<std::int32_t>(before - edits.at.begin()) * edits.delta;
  }
  return position;
}

void VarInfoModel::KeepNamesInBackups() {
  for (Backup& backup : BackupList)
    for (auto& [n, copy] : backup.variables)
      if (backup.block != nullptr && n <= backup.block->NVars) {
        copy.Name = backup.block->Var(n)->Name;
        copy.UCName = backup.block->Var(n)->UCName;
      }
  textEdits_.clear();
}

void VarInfoModel::FixAllArrayElmts(BlockRec& block, const VariableRec& copy, std::int32_t n,
                                    bool force, bool rename, const std::string& newArray,
                                    const std::string& oldArray, bool ctrl) {
  VariableRec& v = *block.Var(n);
  // UCName still holds the element name while its array is being renamed.
  if (!IsArrayElementName(v.UCName) || v.UCXTra < 1) return;
  const std::string prefix = rename ? UpperCase(UpToBracket(oldArray)) : UpToBracket(v.UCName);
  const std::string newPrefix = UpToBracket(newArray);
  const bool q = force || !showArrays_;
  const bool guess = v.Guess != copy.Guess && q && !didUpdateVars;
  const bool lower = v.Lower != copy.Lower && q;
  const bool upper = v.Upper != copy.Upper && q;
  const bool format =
      (v.DisplayF.Style != copy.DisplayF.Style || v.DisplayF.Digits != copy.DisplayF.Digits) && q;
  const bool units = !ctrl;
  const bool display = v.Show != copy.Show && q;
  const VariableRec source = v;
  for (int i = 1; i <= block.NAlphaVar; ++i) {
    const std::int32_t k = block.AlphaVar[static_cast<std::size_t>(i)];
    VariableRec& element = *block.Var(k);
    if (!IsArrayElementName(element.UCName) || !element.UCName.starts_with(prefix)) continue;
    if (rename) {
      RemoveVariableFromHash(block, k);
      element.Name = newPrefix + element.UCName.substr(prefix.size());
      element.UCName = UpperCase(element.Name);
      EnterVariableInHash(VarNameHashSlot(element.UCName), k);
    }
    if (guess && element.GuessVarNo != 0) element.Guess = source.Guess;
    if (lower && element.LowerVarNo != 0) element.Lower = source.Lower;
    if (upper && element.UpperVarNo != 0) element.Upper = source.Upper;
    if (format) element.DisplayF = source.DisplayF;
    if (units && (element.Units.empty() || q) && element.Units != source.Units) {
      element.Units = source.Units;
      element.AutoSetUnits = false;
    }
    if (display) element.Show = source.Show;
  }
  if (block.IsMain() && (format || units)) SetArraysColumnForm(prefix, source.DisplayF);
}

void VarInfoModel::FixArrayUnits(BlockRec* block, bool ctrl) {
  if (block != nullptr && !ShowsRoutine()) {
    const Backup* backup = nullptr;
    for (const Backup& b : BackupList)
      if (b.block == block) backup = &b;
    if (backup == nullptr) return;
    for (const auto& [n, copy] : backup->variables)
      if (n <= block->NVars) {
        const VariableRec& v = *block->Var(n);
        FixAllArrayElmts(*block, copy, n, true, false, v.Name, v.Name, ctrl);
      }
    return;
  }
  if (!ShowsRoutine()) return;
  // A routine: each listed array parameter passes its units and format on.
  for (const RoutineRow& row : FuncParHndlList) {
    const std::string prefix = UpperCase(UpToBracket(row.par->Name));
    if (prefix.back() != '[') continue;
    for (ParRec* p = row.par->next; p != nullptr; p = p->next)
      if (UpperCase(UpToBracket(p->Name)) == prefix) {
        p->Units = row.par->Units;
        p->DisplayF = row.par->DisplayF;
      }
  }
}

void VarInfoModel::RefreshWindows(bool renamed) {
  PlotWindow& plot = WindowOf<PlotWindow>();
  if (plot.IsVisible()) plot.Invalidate();
  if (!VarInfoUnitsMode) {
    Places().Close(SolutionWindowSlot);
    Places().Close(ResidualsWindowSlot);
  }
  // Parametric columns are titled with their variables' names.
  if (renamed)
    for (const auto& table : TableLists[ParametricKind])
      for (TDataLink* link = table->FirstLink; link != nullptr; link = link->Next)
        if (link->VarNo > 0 && link->VarNo <= MainBlock->NVars)
          link->Title = MainBlock->Var(link->VarNo)->Name;
  if (WindowOpen<ArraysTableWindow>()) FillArraysTables(false);
  // The window in front at opening comes back, unless it was a plot.
  if (HoldFrontWindow != nullptr && heldFrontWindowNo_ != PlotWindowSlot) {
    FrontWindow = HoldFrontWindow;
    if (heldFrontWindowNo_ > 0) Places().ShowInFront(heldFrontWindowNo_);
  }
}

void VarInfoModel::RecordVarInfoLines() const {
  if (!MacroRecording) return;
  for (const Backup& backup : BackupList) {
    if (backup.block == nullptr) continue;
    for (const auto& [n, copy] : backup.variables)
      if (n <= backup.block->NVars) {
        const std::string line = VarInfoMacroLine(*backup.block, *backup.block->Var(n), copy);
        if (!line.empty()) MacroMemoAdd(line);
      }
  }
}

}  // namespace zol
