/*
 * Turns pointer and key input on the Solution window into changes of selection, format targets,
 * scroll positions and a new order of key variables. The selection itself lives in the model, in
 * the sign of Show and in Selected, while SolutionSelection remembers the last hits and the state
 * of a drag. A click first decides which kind of tab is shown, then tests the cells there, then
 * the warnings and arrays boxes. A drag needs its calls in order: ClickSolution sets KeyVarHit,
 * DragKeyVariable marks the drag and DropKeyVariable ends it. Hit tests rely on the rectangles in
 * the model being those of the last paint.
 */
#include "windows/solution/solution_selection.h"

#include <algorithm>
#include <cstdlib>

#include "core/settings.h"
#include "core/types.h"
#include "compiler/uncertainty_propagation.h"
#include "windows/solution/key_variables.h"
#include "windows/solution/uncertainty_results.h"

namespace zol {

namespace {

bool RectContains(const TRect& rect, int x, int y) {
  // The right and bottom edges are outside, so a point on the border of two touching cells belongs
  // to just one of them.
  return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

BlockRec* BlockAt(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(BlockList.size())) return nullptr;
  return BlockList[static_cast<std::size_t>(index)];
}

VariableRec* VariableOf(BlockRec* block, std::int32_t n) {
  if (block == nullptr || n < 1 || n > block->NVars) return nullptr;
  return block->Var(n);
}

SolutionFormatTarget BlockTarget(BlockRec* block, std::int32_t n) {
  SolutionFormatTarget target;
  target.Block = block;
  target.VarNo = n;
  return target;
}

// Makes Show negative whatever its sign was, so selecting twice does not deselect. The magnitude
// is kept: 2 and -2 both become -2, and a hidden variable stays 0.
void Select(VariableRec& v) { v.Show = static_cast<SmallInt>(-std::abs(v.Show)); }

// The routine a tab shows, or 0 on a tab of another kind.
std::int32_t TabRoutine(const SolutionView& view) {
  if (!FormatInfo.ShowLocal || view.TabIndex < 0 ||
      view.TabIndex >= static_cast<int>(view.Tabs.size()))
    return 0;
  // Tabs with an Object of 0 or more are not routine tabs; the others are looked up by name.
  if (view.Tabs[static_cast<std::size_t>(view.TabIndex)].Object >= 0) return 0;
  return RoutineShown(view.TabName);
}

}  // namespace

namespace {

bool ShowsTab(const SolutionView& view, std::int32_t object) {
  return view.TabIndex >= 0 && view.TabIndex < static_cast<int>(view.Tabs.size()) &&
         view.Tabs[static_cast<std::size_t>(view.TabIndex)].Object == object;
}

}  // namespace

bool IsKeyVariablesTab(const SolutionView& view) { return ShowsTab(view, KeyVariablesTabObject); }

bool IsUncertaintyResultsTab(const SolutionView& view) {
  return ShowsTab(view, UncertaintyResultsTabObject);
}

namespace {

ParRec* LocalAt(std::int32_t routineNo, int x, int y) {
  for (ParRec* p = UserFunctions[static_cast<std::size_t>(routineNo)]->FirstParHndl; p != nullptr;
       p = p->next)
    if (RectContains(p->SolnRect, x, y)) return p;
  return nullptr;
}

// The first shown variable of the block, in alphabetical order, whose cell
// holds the point; 0 when none.
std::int32_t VariableAt(const BlockRec& block, int x, int y, bool skipArrayElements) {
  for (int i = 1; i <= block.NAlphaVar && i < static_cast<int>(block.AlphaVar.size()); ++i) {
    const std::int32_t n = block.AlphaVar[static_cast<std::size_t>(i)];
    if (n < 1 || n > block.NVars) continue;
    const VariableRec& v = *block.Var(n);
    // Hidden variables are passed over, so a rectangle left from an earlier paint cannot be hit.
    if (v.Show == 0) continue;
    if (skipArrayElements && v.ArrayNo != NoArrayNo) continue;
    if (RectContains(v.SolnRect, x, y)) return n;
  }
  return 0;
}

// The key variable whose cell (reaching down past its comment) holds the
// point; 0 when none.
std::int32_t KeyVariableAt(int x, int y) {
  for (int i = 1; i <= KeyVarCount && i < static_cast<int>(KeyVarList.size()); ++i) {
    const VariableRec* v = VariableOf(MainBlock, KeyVarList[static_cast<std::size_t>(i)]);
    if (v != nullptr && v->Show != 0 && RectContains(v->SolnRect, x, y))
      return KeyVarList[static_cast<std::size_t>(i)];
  }
  return 0;
}

// Flips the sign of Show and keeps the last selection in step. Selecting records the variable and
// its block's Tag, which BlockAt later uses as an index into BlockList. Deselecting forgets the
// record only when it names this variable number.
void ToggleVariable(BlockRec& block, SolutionSelection& selection, std::int32_t n) {
  VariableRec& v = *block.Var(n);
  v.Show = static_cast<SmallInt>(-v.Show);
  selection.LastHitVarNo = n;
  if (v.Show < 0) {
    selection.LastSelVarNo = n;
    selection.LastActiveBlockTag = block.Tag;
  } else if (selection.LastSelVarNo == n) {
    selection.LastSelVarNo = 0;
    selection.LastActiveBlockTag = 0;
  }
}

bool ToggleVariableAt(BlockRec& block, SolutionSelection& selection, int x, int y,
                      bool uncertaintyResults) {
  // With the array window in use, array elements are not clickable here, except on the uncertainty
  // results.
  const bool skipElements = FormatInfo.UseArrayWindow && !uncertaintyResults;
  const std::int32_t n = VariableAt(block, x, y, skipElements);
  if (n == 0) return false;
  ToggleVariable(block, selection, n);
  return true;
}

SolutionFormatTarget TargetIn(BlockRec& block, int x, int y) {
  const std::int32_t n = VariableAt(block, x, y, false);
  if (n == 0) return {};
  // Selects rather than toggles, so a double click whose first click already changed the selection
  // still ends with the variable selected.
  Select(*block.Var(n));
  return BlockTarget(&block, n);
}

}  // namespace

SolutionClickResult ClickSolution(SolutionView& view, SolutionSelection& selection, int x, int y,
                                  bool uncertaintyResults) {
  selection.HitX = x;
  selection.HitY = y;
  selection.KeyVarHit = 0;
  selection.DraggingKeyVar = false;
  if (IsKeyVariablesTab(view)) {
    if (const std::int32_t n = KeyVariableAt(x, y); n > 0) {
      // MainBlock cannot be null here: KeyVariableAt finds nothing without it.
      ToggleVariable(*MainBlock, selection, n);
      selection.KeyVarHit = n;
      return SolutionClickResult::Toggled;
    }
  } else if (const std::int32_t routineNo = TabRoutine(view); routineNo > 0) {
    if (ParRec* p = LocalAt(routineNo, x, y)) {
      p->Selected = !p->Selected;
      selection.LastParHndl = p;
      return SolutionClickResult::Toggled;
    }
  } else {
    bool hit = false;
    // Subprogram blocks are tried before the main block, and the first hit ends the search, so one
    // click changes at most one variable.
    if (FormatInfo.ShowLocal && !uncertaintyResults)
      for (std::size_t b = 1; b < BlockList.size() && !hit; ++b)
        if (BlockList[b] != nullptr && BlockList[b] != MainBlock)
          hit = ToggleVariableAt(*BlockList[b], selection, x, y, uncertaintyResults);
    if (!hit && MainBlock != nullptr)
      hit = ToggleVariableAt(*MainBlock, selection, x, y, uncertaintyResults);
    if (hit) return SolutionClickResult::Toggled;
  }
  // Reached on each kind of tab when no variable was hit; only a click that misses these two boxes
  // as well clears the selection.
  if (RectContains(view.WarningBox, x, y)) return SolutionClickResult::Warnings;
  if (RectContains(view.ArraysBox, x, y)) return SolutionClickResult::Arrays;
  UnselectSolution(selection);
  return SolutionClickResult::Unselected;
}

SolutionFormatTarget DoubleClickTarget(SolutionView& view, SolutionSelection& selection, int x,
                                       int y) {
  selection.HitX = x;
  selection.HitY = y;
  if (const std::int32_t routineNo = TabRoutine(view); routineNo > 0) {
    ParRec* p = LocalAt(routineNo, x, y);
    if (p == nullptr) return {};
    p->Selected = true;
    selection.LastParHndl = p;
    SolutionFormatTarget target;
    target.FuncNo = routineNo;
    target.SParHndl = p;
    return target;
  }
  SolutionFormatTarget target;
  if (IsKeyVariablesTab(view)) {
    // A key variable's dialog is captioned with its name; a miss does no more.
    if (const std::int32_t n = KeyVariableAt(x, y); n > 0) {
      Select(*MainBlock->Var(n));
      target = BlockTarget(MainBlock, n);
    }
    if (target.Found())
      target.Caption = ("Format " + MainBlock->Var(target.VarNo)->Name).substr(0, 37);
    return target;
  }
  // Only the subprogram whose name matches the tab, ignoring case, is searched; the main block is
  // tried after a miss.
  if (FormatInfo.ShowLocal)
    for (std::size_t b = 1; b < BlockList.size() && !target.Found(); ++b)
      if (BlockList[b] != nullptr && BlockList[b] != MainBlock &&
          UpperCase(BlockList[b]->Name) == UpperCase(view.TabName))
        target = TargetIn(*BlockList[b], x, y);
  if (!target.Found() && MainBlock != nullptr) target = TargetIn(*MainBlock, x, y);
  // A measured variable under a later calculated one is hit where it
  // stands under the first: the lists repeat every (measured + 2) lines.
  if (IsUncertaintyResultsTab(view) && MainBlock != nullptr) {
    // With 3 measured variables and 16 pixel lines the step is 5 * 16 = 80: a miss at y = 200 is
    // tried again at 120 and 40, then the loop stops. The minimum line height of 1 keeps the step
    // from being 0 before the first paint sets one.
    const int step = (UncertaintyMeasCount + 2) * std::max(view.LineHeight, 1);
    for (int up = y - step; !target.Found() && up > 0; up -= step)
      target = TargetIn(*MainBlock, x, up);
  }
  // This last resort returns the remembered variable without selecting it. Block and number are
  // checked again, since the record may no longer fit the current model.
  if (!target.Found() && selection.LastSelVarNo > 0) {
    BlockRec* block = BlockAt(selection.LastActiveBlockTag);
    if (VariableOf(block, selection.LastSelVarNo) != nullptr)
      target = BlockTarget(block, selection.LastSelVarNo);
  }
  return target;
}

SolutionFormatTarget EnterTarget(const SolutionSelection& selection) {
  BlockRec* block = BlockAt(selection.LastActiveBlockTag);
  if (const VariableRec* v = VariableOf(block, selection.LastSelVarNo); v && v->Show < 0)
    return BlockTarget(block, selection.LastSelVarNo);
  if (MainBlock != nullptr)
    for (int i = 1; i <= MainBlock->NAlphaVar && i < static_cast<int>(MainBlock->AlphaVar.size());
         ++i) {
      const std::int32_t n = MainBlock->AlphaVar[static_cast<std::size_t>(i)];
      if (const VariableRec* v = VariableOf(MainBlock, n); v && v->Show < 0)
        return BlockTarget(MainBlock, n);
    }
  // The remembered variable may be deselected by now, because DragKeyVariable turns Show positive
  // without clearing LastSelVarNo.
  if (VariableOf(block, selection.LastSelVarNo) != nullptr)
    return BlockTarget(block, selection.LastSelVarNo);
  return {};
}

void UnselectSolution(SolutionSelection& selection) {
  for (std::int32_t n = 1; n <= NUserFunctions && n < static_cast<int>(UserFunctions.size()); ++n) {
    UserFunctionRec* routine = UserFunctions[static_cast<std::size_t>(n)];
    if (routine == nullptr || !routine->Used || routine->FromLibrary) continue;
    for (ParRec* p = routine->FirstParHndl; p != nullptr; p = p->next) p->Selected = false;
  }
  for (BlockRec* block : BlockList) {
    if (block == nullptr) continue;
    for (std::int32_t n = 1; n <= block->NVars; ++n) {
      VariableRec& v = *block->Var(n);
      // The absolute value restores the positive Show of selected variables and leaves hidden ones
      // at 0.
      v.Show = static_cast<SmallInt>(std::abs(v.Show));
    }
  }
  selection.LastSelVarNo = 0;
  selection.LastActiveBlockTag = 0;
}

SolutionScroll ScrollForKey(SolutionScrollKey key, SolutionScroll at, int clientHeight,
                            int lineHeight, int charWidth, int verticalRange) {
  // One line stays in view between pages: a height of 400 with 16 pixel lines moves by 384. The
  // result is not limited here, so Up at Y = 0 returns a negative Y.
  const int page = clientHeight - lineHeight;
  switch (key) {
    case SolutionScrollKey::PageUp: at.Y -= page; break;
    case SolutionScrollKey::PageDown: at.Y += page; break;
    case SolutionScrollKey::Home: at = {}; break;
    case SolutionScrollKey::End: at.Y = verticalRange; break;
    case SolutionScrollKey::Up: at.Y -= lineHeight; break;
    case SolutionScrollKey::Down: at.Y += lineHeight; break;
    case SolutionScrollKey::Left: at.X -= charWidth; break;
    case SolutionScrollKey::Right: at.X += charWidth; break;
  }
  return at;
}

bool DragKeyVariable(const SolutionView& view, SolutionSelection& selection, int y) {
  selection.DraggingKeyVar = false;
  if (!IsKeyVariablesTab(view) || selection.KeyVarHit == 0 || MainBlock == nullptr) return false;
  // Set before the distance test, so DropKeyVariable treats even a small move, or a move upward,
  // as a drag.
  selection.DraggingKeyVar = true;
  // After a press at y = 100, a move to 103 changes nothing and one to 104 deselects the other
  // keys.
  if (y - selection.HitY <= 3) return false;
  bool changed = false;
  for (int i = 1; i <= KeyVarCount && i < static_cast<int>(KeyVarList.size()); ++i) {
    const std::int32_t n = KeyVarList[static_cast<std::size_t>(i)];
    VariableRec* v = VariableOf(MainBlock, n);
    if (v == nullptr || n == selection.KeyVarHit || v->Show >= 0) continue;
    v->Show = static_cast<SmallInt>(-v->Show);
    changed = true;
  }
  return changed;
}

bool DropKeyVariable(SolutionSelection& selection, int y) {
  // The drag state is read and cleared before any early return, so a release never leaves a drag
  // behind.
  const bool dragging = selection.DraggingKeyVar;
  selection.DraggingKeyVar = false;
  const std::int32_t n = selection.KeyVarHit;
  selection.KeyVarHit = 0;
  if (!dragging || n == 0 || MainBlock == nullptr) return false;
  const auto rect = [](int i) -> const TRect& {
    return MainBlock->Var(KeyVarList[static_cast<std::size_t>(i)])->SolnRect;
  };
  int from = 0;
  for (int i = 1; i <= KeyVarCount && i < static_cast<int>(KeyVarList.size()); ++i)
    if (KeyVarList[static_cast<std::size_t>(i)] == n) from = i;
  if (from == 0) return false;
  int to = from;
  // Finds the drop position, stopping at the first match. Going up, it is the first row whose top
  // plus 6 is below y; going down, the row where y has passed the bottom less 6 but not yet that
  // of the next row. With rows 20 high from 0, row 3 dropped at 24 goes to 2 (24 < 26), and row 1
  // dropped at 35 also goes to 2 (34 < 35 < 54).
  for (int i = 1; i <= KeyVarCount && to == from; ++i) {
    if (i < from && y < rect(i).Top + 6) to = i;
    if (i > from && y > rect(i).Bottom - 6 && (i == KeyVarCount || y < rect(i + 1).Bottom - 6))
      to = i;
  }
  MoveKeyVariable(from, to);
  VariableRec& dragged = *MainBlock->Var(n);
  // The press toggled this variable, so it may have either sign here; the absolute value deselects
  // it in both cases.
  dragged.Show = static_cast<SmallInt>(std::abs(dragged.Show));
  if (selection.LastSelVarNo == n) selection.LastSelVarNo = 0;
  return true;
}

}  // namespace zol
