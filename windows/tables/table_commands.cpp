#include "windows/tables/table_commands.h"

#include "compiler/table_run.h"
#include "core/error_state.h"
#include "core/program_flags.h"
#include "core/user_interrupt.h"
#include "core/window_commands.h"
#include "core/windows/window_slots.h"

namespace zol {

bool SolveTableFromCorner(TableForm& table, std::int32_t first, std::int32_t last) {
  bool solved = false;
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    ErrorState = 0;
    InterruptRequested = false;
    if (!table.RegisterEdit()) return;
    if (WindowModel* formatted = WindowTable[FormattedEquationsSlot]) formatted->Hide();
    MinMaxActive = false;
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

}  // namespace zol
