/*
 * Runs the progress display of a calculation: one window object whose labels are filled from the
 * state of the shown block, and a summary at the end that waits for the user. OpenProgressWindow
 * creates the object and activates it, which starts the clock; Draw then copies block figures into
 * the labels and hands the window to UI(), which does the painting. WaitEvent stops the clock
 * first, so the time spent on the summary is not counted. The two button handlers leave flags
 * behind that the wait loop polls. The run flags defined first are program-wide and decide whether
 * anything is drawn.
 */
#include "core/progress_window.h"

#include <cmath>
#include <memory>

#include "core/charsets.h"
#include "core/desktop.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"

namespace zol {

bool MacroShowsProgress = false;
bool DDERequestRunning = false;
bool HiddenRun = false;
bool AnimationRunning = false;
bool SkipProgressWait = false;
std::uint32_t CalcStartTime = 0;
std::uint32_t CalcEndTime = 0;

TProgressDlg* ProgressDlg = nullptr;

namespace {

// Set once the end time is recorded, so a second StopCalcClock keeps the first end time.
bool CalcClockStopped = false;

// Owns the window. ProgressDlg is the plain pointer to the same object, so the two must be set and
// cleared together.
std::unique_ptr<TProgressDlg> OpenWindow;

// The summary waits at most this long for Continue.
constexpr std::uint32_t SummaryWaitMs = 10000;

void ResetProgressState() {
  OpenWindow.reset();
  ProgressDlg = nullptr;
  MacroShowsProgress = DDERequestRunning = HiddenRun = false;
  AnimationRunning = SkipProgressWait = false;
  CalcStartTime = CalcEndTime = 0;
  CalcClockStopped = false;
}
ZOL_RESET_HOOK(ResetProgressState)

std::string WithBlank(const std::string& text) { return text + " "; }

}  // namespace

TProgressDlg::TProgressDlg() {
  // Without a Min/Max run or integral variables there is nothing for the grid.
  GridVisible = false;
}

void TProgressDlg::FormActivate() {
  timerRunning = true;
  isActivated = true;
  HitContinue = ShowIt = AllDone = false;
  ContinueVisible = false;
  AbortVisible = true;
  UI().SetCalcCursor(AnimationRunning ? CalcCursor::Animation : CalcCursor::HourGlass);
  // ClockStarted is not cleared again, so bringing the same window up a second time keeps the
  // start tick of the first activation.
  if (!ClockStarted) {
    StartCalcClock(TickCount());
    ClockStarted = true;
  }
  // The first draw then starts from iteration 1 and zero residuals, not from figures left by an
  // earlier solve.
  if (MainBlock != nullptr) {
    MainBlock->Iteration = 1;
    MainBlock->Block = 0;
    MainBlock->MaxRes = 0;
    MainBlock->MaxChange = 0;
  }
  Summary.Visible = FuncCalls.Visible = FuncCallsV.Visible = false;
  for (ProgressLabel* label : {&IterLabel, &LabelRight, &Residual, &residualV, &VarChange,
                               &VarChangeV, &BlockL, &BlockV}) {
    label->Visible = true;
  }
  MinMaxVar.Visible = MinMaxVal.Visible = false;
  ShowInFront();
}

void TProgressDlg::ShowInFront() { UI().DrawProgressWindow(*this); }

void TProgressDlg::Draw() {
  if (!ProgressDrawAllowed()) return;
  // Asked at every run of a table: the spacing reads the cheaper coarse clock.
  const std::uint32_t now = CoarseTickCount();
  // The unsigned difference stays right when the tick counter wraps: a last draw at 4294967290 and
  // now at 20 give 26, which is under 40, so the draw is left out. The first draw and draws after
  // AllDone are not held back by this limit.
  if (CalcInProgress && !AllDone && drawnOnce && now - lastDrawTick < DrawIntervalMs) return;
  lastDrawTick = now;
  drawnOnce = true;
  Time2 = TickCount();
  // AbortClick and FormDeactivate clear isActivated; a later draw then sets the calculation cursor
  // again.
  if (!isActivated) {
    isActivated = true;
    UI().SetCalcCursor(AnimationRunning ? CalcCursor::Animation : CalcCursor::HourGlass);
  }
  if (TableRunNumber > 0) Caption = TableRunName + ": Run " + std::to_string(TableRunNumber);
  BlockRec* shown = ProgressShownBlock();
  // With at most one block there is nothing to tell apart and the name stays empty. Otherwise a
  // running user function takes precedence over the shown block.
  if (BlockList.size() <= 1) {
    Subprogram.Text.clear();
  } else if (CurrentRoutine > 0 && CurrentRoutine <= MaxUserFunctions &&
             UserFunctions[CurrentRoutine] != nullptr) {
    Subprogram.Text = UserFunctions[CurrentRoutine]->Name;
  } else if (shown == MainBlock) {
    Subprogram.Text = "Main program";
  } else if (shown != nullptr) {
    Subprogram.Text = shown->Name;
  }
  // After the end, the time comes from the stopped clock, not from the moment of this draw.
  if (AllDone) Time2 = CalcEndTime;
  if (shown != nullptr) {
    BlockV.Text = std::to_string(shown->Block) + "   ";
    LabelRight.Text = std::to_string(shown->Iteration);
    const DecForm floating{FloatDecimal, 4};
    // The block keeps the residual's sign; its size is what the user follows.
    residualV.Text = WithBlank(FormatDecForm(floating, std::fabs(shown->MaxRes)));
    VarChangeV.Text = WithBlank(FormatDecForm(floating, shown->MaxChange));
  }
  seconds.Text = ElapsedTimeText(Time2 - CalcStartTime);
  if (AllDone) Caption = "Calculations Completed";
  ShowInFront();
}

// TimerRunning reads false during the draw. The earlier value is put back afterwards, so a timer
// that was off stays off.
void TProgressDlg::ForceDraw() {
  const bool wasRunning = timerRunning;
  timerRunning = false;
  Draw();
  timerRunning = wasRunning;
}

// Asks for a stop through InterruptRequested and unwinds nothing itself; the loop in WaitEvent
// ends on the same flag.
void TProgressDlg::AbortClick() {
  InterruptRequested = true;
  UI().HideProgressWindow();
  isActivated = false;
}

void TProgressDlg::WaitEvent() {
  timerRunning = false;
  // Done ahead of the early returns below, so the end time is recorded even when no summary
  // appears.
  StopCalcClock();
  // A calculation started from a Diagram button that skips confirmations
  // does not stop for the summary either.
  if (!ProgressDrawAllowed() || MacroWindowRun || SkipProgressWait || SkipConfirmations) return;
  // With a "$DOLAST" section the summary waits for that section's solve.
  if (DoLastPresent && !DoLastPassRunning) return;
  ShowIt = true;
  Draw();
  AbortVisible = false;
  ContinueVisible = true;
  for (ProgressLabel* label :
       {&FuncCalls, &FuncCallsV, &LabelRight, &Subprogram, &IterLabel, &BlockL, &BlockV}) {
    label->Visible = false;
  }
  Summary.Text = ProgressSummaryText();
  Summary.Visible = true;
  UI().SetCalcCursor(CalcCursor::Arrow);
  ShowInFront();
  UI().ProcessMessages();
  // Cleared after the pending messages are handled, so a Continue click already in the queue does
  // not end the wait at once.
  HitContinue = false;
  if (!HiddenRun && !UncertaintyActive) {
    const std::uint32_t start = TickCount();
    // The limit is tested only when WaitForEvents returns, so that call has to come back without
    // user input too for the 10 seconds to hold.
    while (!HitContinue && !InterruptRequested && TickCount() - start <= SummaryWaitMs) {
      UI().WaitForEvents();
    }
  }
  ShowIt = false;
}

// Also lets StopCalcClock work again; without that the end of the next calculation would not be
// recorded.
void StartCalcClock(std::uint32_t startTick) {
  CalcStartTime = startTick;
  CalcClockStopped = false;
}

void StopCalcClock() {
  if (CalcClockStopped) return;
  CalcEndTime = TickCount();
  CalcClockStopped = true;
}

void OpenProgressWindow() {
  if (ProgressDlg != nullptr || !UI().ShowsProgressWindow()) return;
  OpenWindow = std::make_unique<TProgressDlg>();
  // Set before FormActivate, so code reached during activation already finds the window.
  ProgressDlg = OpenWindow.get();
  ProgressDlg->FormActivate();
}

void CloseProgressWindow() {
  if (OpenWindow) UI().HideProgressWindow();
  ProgressDlg = nullptr;
  OpenWindow.reset();
}

bool ProgressDrawAllowed() {
  return (!MacroRunning || MacroShowsProgress) && !DDERequestRunning && !HiddenRun;
}

BlockRec* ProgressShownBlock() { return CtrlKeyDown() ? MainBlock : CurrentBlock; }

// Tenths are cut, not rounded: 4290 ms gives 42 and so "4.2 sec". A single digit gets the decimal
// character in front, so 0 ms reads ".0 sec".
std::string ElapsedTimeText(std::uint32_t milliseconds) {
  std::string tenths = std::to_string(milliseconds / 100);
  if (tenths.size() == 1) return std::string(1, DecimalChar) + tenths + " sec";
  tenths.insert(tenths.size() - 1, 1, DecimalChar);
  return tenths + " sec";
}

// Walks the equation list of the current block. With 5 equations, two of them having Block 0, and
// Blocks at 3, the text is "5 equations in 4 blocks": the early ones add one block however many
// they are. A single block ends in a blank where the plural has its "s".
std::string ProgressSummaryText() {
  if (CurrentBlock == nullptr) return {};
  int equations = 0;
  bool solvedBeforeBlocking = false;
  for (EquationRec* eq = CurrentBlock->FirstEqnHndl; eq != nullptr; eq = eq->NextEqn) {
    ++equations;
    if (eq->Block < 1) solvedBeforeBlocking = true;
  }
  const int blocks = CurrentBlock->Blocks + (solvedBeforeBlocking ? 1 : 0);
  std::string text = std::to_string(equations) + (equations == 1 ? " equation" : " equations");
  text += " in " + std::to_string(blocks) + " block";
  text += blocks >= 2 ? "s" : " ";
  return text;
}

}  // namespace zol
