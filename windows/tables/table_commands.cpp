/*
 * Runs the table actions that depend on the solver or the model's variables. Solving passes its
 * range through the global run numbers, and titles and tab names are looked up in the main block.
 * HoldLookupTab and RestoreLookupTab are a pair around a solve. Wherever a tab is chosen here,
 * TabIndex is set first and TabControl1Change called next.
 */
#include "windows/tables/table_commands.h"

#include <cmath>

#include "compiler/table_run.h"
#include "core/error_state.h"
#include "core/program_flags.h"
#include "core/user_interrupt.h"
#include "core/window_commands.h"
#include "core/windows/window_slots.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"

namespace zol {

bool SolveTableFromCorner(TableForm& table, std::int32_t first, std::int32_t last) {
  // Stays false when the command is not run or the pending edit is refused.
  bool solved = false;
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    ErrorState = 0;
    InterruptRequested = false;
    if (!table.RegisterEdit()) return;
    if (WindowModel* formatted = WindowTable[FormattedEquationsSlot]) formatted->Hide();
    MinMaxActive = false;
    // SolveParametricTable takes no arguments: it is given the range through FirstRun and LastRun,
    // which are put back once the calculation scope has closed.
    const std::int32_t oldFirst = FirstRun, oldLast = LastRun;
    FirstRun = first;
    LastRun = last;
    {
      const CalculationScope calculation;
      SolveParametricTable();
    }
    FirstRun = oldFirst;
    LastRun = oldLast;
    solved = true;
  });
  return solved;
}

bool ShowTableTabNamed(TableForm& table, std::string name) {
  if (!name.empty() && name.back() == '$') {
    // The variable's value is the number of its string in the pool. An unknown variable leaves the
    // name as a plain caption.
    const std::int32_t varNo = FindVariable(name);
    if (varNo > 0 && MainBlock && varNo <= MainBlock->NVars)
      name =
          GetPoolString(static_cast<std::int32_t>(std::llround(MainBlock->Variable[varNo]->Value)));
  }
  name = UpperCase(name);
  StripQuoteMarks(name);
  // Tabs are tried in order and a beginning is enough: "ta" shows "Table 1" before "Table 2".
  for (std::size_t i = 0; i < table.Tabs.size(); ++i) {
    if (!UpperCase(table.Tabs[i]).starts_with(name)) continue;
    table.TabIndex = static_cast<std::int32_t>(i);
    table.TabControl1Change();
    return true;
  }
  return false;
}

void RetitleParametricColumns() {
  TableForm* table = TableWindows[ParametricKind];
  if (!table || !MainBlock) return;
  for (TDataLink* link = table->FirstDataLink; link; link = link->Next) {
    if (link->VarNo < 1 || link->VarNo > MainBlock->NVars) {
      link->Title = "??";
      PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
    } else {
      link->Title = MainBlock->Variable[link->VarNo]->Name;
    }
  }
  if (table->Screen) table->Screen->Repaint();
}

LookupTabHold HoldLookupTab(bool visible) {
  LookupTabHold hold;
  TableForm* lookup = TableWindows[LookupKind];
  if (!lookup) return hold;
  hold.Held = true;
  hold.WasVisible = visible;
  lookup->MultipleTableRefresh();
  hold.TabIndex = lookup->TabIndex;
  return hold;
}

bool RestoreLookupTab(const LookupTabHold& hold) {
  TableForm* lookup = TableWindows[LookupKind];
  // A Lookup window that appeared after the hold, or has gone since, is left alone.
  if (!hold.Held || !lookup) return false;
  lookup->TabIndex = hold.TabIndex;
  lookup->TabControl1Change();
  return hold.WasVisible;
}

}  // namespace zol
