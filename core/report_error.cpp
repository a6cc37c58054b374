/*
 * Builds the text of an error and sends it to the macro log or to an alert, not to both.
 * ReportError first settles the number, the place and whether to stay silent; only outside a macro
 * does it then show the place, raise the alert and move the focus, in that order. The flags of the
 * current run, such as TableRunNumber and CompilingDiagramInput, shape both text and focus, so
 * they must still be set when it is called.
 */
#include "core/report_error.h"

#include "core/global_reset.h"

#include <cstdlib>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/macro_log.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/parametric_table_window.h"

namespace zol {

namespace {

// The text with the table-run prefix and, for an input of the Diagram
// window, what the input said.
std::string ReportText(std::int32_t number) {
  std::string text = ErrorReportText(number);
  if (CompilingDiagramInput && number != ErrPreparedText) {
    const std::string input = CurrentEquation ? CurrentEquation->PEqn : std::string();
    // The run prefix is already in text, so this one lands before it: "Diagram input error: Run 3:
    // ...".
    text = "Diagram input error: " + text + " " + input;
  }
  return text;
}

// After the alert the focus goes where the error can be mended, and an
// open Debug window stays in view.
void FocusAfterAlert(std::int32_t lineNo) {
  if (DiagramButtonRun || DistributableMode) return;
  if (lineNo > 0 && !CompilingDiagramInput) {
    WindowOf<EquationsWindow>().ShowFocus();
  } else if (lineNo == TableErrorLine && WindowOpen<ParametricTableWindow>()) {
    WindowOf<ParametricTableWindow>().ShowFocus();
  }
  if (WindowOpen<DebugWindow>()) WindowOf<DebugWindow>().BringToFront();
}

}  // namespace

std::string ErrorReportText(std::int32_t number) {
  number = std::abs(number);
  std::string text = (number == ErrPreparedText || number == ErrPreparedText900)
                         ? ErrorMessageText
                         : GetMessageText(number);
  if (TableRunNumber > 0) {
    const std::string run = std::to_string(TableRunNumber);
    // Run 3 gives "Run 3: ..." without a table name, and "Heat, Run 3: ..." when the name is
    // "Heat".
    text = (TableRunName.empty() ? "Run " + run : TableRunName + ", Run " + run) + ": " + text;
  }
  return text;
}

std::int32_t LastReportedError = 0;
static void ResetLastReportedError() { LastReportedError = 0; }
ZOL_RESET_HOOK(ResetLastReportedError)

void ReportError(std::int32_t number, std::int32_t selBeg, std::int32_t selEnd,
                 std::int32_t lineNo) {
  WindowOf<EquationsWindow>().KeepSelectionShown();
  number = std::abs(number);
  // Stored before the early returns, so a cancelled calculation leaves its number for the caller
  // although nothing is shown.
  if (number != ErrPreparedText900) LastReportedError = number;
  if (number == ErrPreparedText900) {
    if (!FormatInfo.ShowWarnings) return;
    selBeg = WarningEquation ? WarningEquation->SelBeg : 0;
    selEnd = WarningEquation ? WarningEquation->SelEnd : 0;
    lineNo = WarningEquation ? WarningEquation->LineNo : 0;
  }
  if (number == ErrUserCancelled) return;
  const std::string text = ReportText(number);
  const bool macro = MacroRunning || MacroWindowRun;
  // Only the text goes out here: the error's place is not shown and the focus stays.
  if (number == ErrOutOfMemory) {
    if (macro) {
      WriteMacroLogErrorLine(text);
    } else {
      ShowAlert(text, AlertError, true);
    }
    return;
  }
  // A macro run only logs: no window moves and nothing takes the focus.
  if (macro) {
    WriteMacroLogErrorLine(text);
    return;
  }
  if (LoadingLibrary || DistributableMode) lineNo = 0;
  if (lineNo > 0 && !CompilingDiagramInput && !DiagramButtonRun)
    WindowOf<EquationsWindow>().ShowErrorPlace(selBeg, selEnd, lineNo);
  const bool information = number == ErrConstrained || number == ErrPreparedText900;
  ShowAlert(text, information ? AlertInformation : AlertError, number != ErrPreparedText900);
  FocusAfterAlert(lineNo);
}

}  // namespace zol
